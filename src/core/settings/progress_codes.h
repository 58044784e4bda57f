/*
 * Names the integer codes for play statistics and achievements, so that code can refer to them
 * without bare literals. Both sets are plain int constants, and their numbers overlap: 1001 is a
 * valid code in each, so only the namespace tells them apart and the compiler does not catch a
 * mix-up.
 */
#pragma once

namespace plinth {

/// Keys of the profile's play statistics. They are stored in saves.
namespace StatisticKey {
// Since saves hold these numbers, changing one would leave the value already stored under the old
// number unread. Give a new statistic an unused number instead.
inline constexpr int s1001 = 1001;
inline constexpr int s1101 = 1101;
inline constexpr int s2001 = 2001;
inline constexpr int s2002 = 2002;
inline constexpr int s2003 = 2003;
inline constexpr int s2004 = 2004;
inline constexpr int s3001 = 3001;
inline constexpr int s3002 = 3002;
inline constexpr int s3003 = 3003;
}  // namespace StatisticKey

/// Entries of the achievement sheet.
namespace AchievementEntry {
// The numbers fall into runs with gaps between them: 1001 to 1005, 1101 to 1107, 2001 to 2005,
// 3001 to 3018 and 4001 to 4010. Each should agree with the Entry of a row in the sheet, so
// renumber both together.
inline constexpr int a1001 = 1001;
inline constexpr int a1002 = 1002;
inline constexpr int a1003 = 1003;
inline constexpr int a1004 = 1004;
inline constexpr int a1005 = 1005;
inline constexpr int a1101 = 1101;
inline constexpr int a1102 = 1102;
inline constexpr int a1103 = 1103;
inline constexpr int a1104 = 1104;
inline constexpr int a1105 = 1105;
inline constexpr int a1106 = 1106;
inline constexpr int a1107 = 1107;
inline constexpr int a2001 = 2001;
inline constexpr int a2002 = 2002;
inline constexpr int a2003 = 2003;
inline constexpr int a2004 = 2004;
inline constexpr int a2005 = 2005;
inline constexpr int a3001 = 3001;
inline constexpr int a3002 = 3002;
inline constexpr int a3003 = 3003;
inline constexpr int a3004 = 3004;
inline constexpr int a3005 = 3005;
inline constexpr int a3006 = 3006;
inline constexpr int a3007 = 3007;
inline constexpr int a3008 = 3008;
inline constexpr int a3009 = 3009;
inline constexpr int a3010 = 3010;
inline constexpr int a3011 = 3011;
inline constexpr int a3012 = 3012;
inline constexpr int a3013 = 3013;
inline constexpr int a3014 = 3014;
inline constexpr int a3015 = 3015;
inline constexpr int a3016 = 3016;
inline constexpr int a3017 = 3017;
inline constexpr int a3018 = 3018;
inline constexpr int a4001 = 4001;
inline constexpr int a4002 = 4002;
inline constexpr int a4003 = 4003;
inline constexpr int a4004 = 4004;
inline constexpr int a4005 = 4005;
inline constexpr int a4006 = 4006;
inline constexpr int a4007 = 4007;
inline constexpr int a4008 = 4008;
inline constexpr int a4009 = 4009;
inline constexpr int a4010 = 4010;
}  // namespace AchievementEntry

}  // namespace plinth
