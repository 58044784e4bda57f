/*
 * Settles a tournament result when an adjustment is due, and queues the grade-up page by what the
 * profile still owes.
 */
#include "front/app/promotion.h"

#include "core/notifications/notification_queue.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/opponents/tournament_data.h"
#include "data/rules/bookkeeping.h"

namespace plinth {

bool PromoteIfDue() {
    if (!TournamentData::Adjustment()) return false;
    Analyzer::AnalyzeTournamentResult();
    RequestSave({AccessKey::Achievements});
    return true;
}

void QueueOwedGradeUp() {
    // Goes by the stored count, so a promotion owed from earlier is queued too.
    if (TheProfile().PromotionOwed > 0) NotificationQueue::Instance().Push(NotificationName::NotifyLadderUpgrade);
}

}  // namespace plinth
