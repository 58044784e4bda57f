#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/table_data.h"

namespace plinth {

/// A battlefield, and its picture on the home screen.
struct ThemeTableData {
    static constexpr std::string_view kSheet = "ThemeTableData";

    int Entry = 0;
    TextKey Name;
    std::string BattleBg;
    std::string Mini;  ///< the template of the picture
    float MiniScale = 0;
    float MiniX = 0;
    float MiniY = 0;

    PLINTH_COLUMNS(Entry, Name, BattleBg, Mini, MiniScale, MiniX, MiniY)
};

/// A step of the tutorial.
struct TutorialTableData {
    static constexpr std::string_view kSheet = "TutorialTableData";

    int Entry = 0;
    int Section = 0;  ///< the panel that shows it
    TextKey Content;
    int FadeInDir = 0;   ///< 2, 4, 6 or 8
    int StartValue = 0;  ///< the tutorial progress at which it is shown
    int EndValue = 0;    ///< the progress once its chapter is over

    PLINTH_COLUMNS(Entry, Section, Content, FadeInDir, StartValue, EndValue)
};

/// A tip for the loading screen.
struct TipTableData {
    static constexpr std::string_view kSheet = "TipTableData";

    int Entry = 0;
    TextKey Content;

    PLINTH_COLUMNS(Entry, Content)
};

/// A designed opposing formation.
struct LessonTableData {
    static constexpr std::string_view kSheet = "LessonTableData";

    int Entry = 0;
    std::string Base64;     ///< its agent template code
    std::vector<int> Lead;  ///< the cards that a formation made from it keeps

    PLINTH_COLUMNS(Entry, Base64, Lead)
};

/// A name for generated opponents, the same in every language.
struct NicknameTableData {
    static constexpr std::string_view kSheet = "NicknameTableData";

    int Entry = 0;
    std::string Name;

    PLINTH_COLUMNS(Entry, Name)
};

/// A name or a term of the game's own, which a line of text keeps whole.
struct WordTableData {
    static constexpr std::string_view kSheet = "WordTableData";

    int Entry = 0;
    std::string Word;

    PLINTH_COLUMNS(Entry, Word)
};

/// One text in every language.
struct LocalizationTableData {
    static constexpr std::string_view kSheet = "LocalizationTableData";

    int Entry = 0;
    std::string Key;
    bool Ref = false;
    std::string Chinese;
    std::string English;

    PLINTH_COLUMNS(Entry, Key, Ref, Chinese, English)
};

}  // namespace plinth
