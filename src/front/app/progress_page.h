#pragma once

#include "engine/scene/routine.h"
#include "engine/ui/text.h"

namespace plinth {

/// A screen that loads something behind a progress bar, and stays with a message when that fails.
class ProgressPage : public engine::Component {
protected:
    void Describe(engine::Fields& fields) override;

    /// Runs `loading` from an empty bar.
    void Begin(engine::Routine loading);
    void SetProgress(float percent);

private:
    engine::Routine ShowingFailure(engine::Routine loading);

    engine::Ref<engine::Node> _progressBar;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Node> _failure;
    engine::Ref<engine::Text> _failureReason;
};

}  // namespace plinth
