/*
 * Draws the progress of a loading routine and catches what it throws, so that a failure is logged
 * and shown on the page, with the bar left where it stopped.
 */
#include "front/app/progress_page.h"

#include "base/log.h"
#include "engine/scene/fields.h"

namespace plinth {

void ProgressPage::Describe(engine::Fields& fields) {
    fields.Link("ProgressBar", _progressBar);
    fields.Link("ProgressText", _progressText);
    fields.Link("Failure", _failure);
    fields.Link("FailureReason", _failureReason);
}

void ProgressPage::Begin(engine::Routine loading) {
    SetProgress(0);
    Run(ShowingFailure(std::move(loading)));
}

void ProgressPage::SetProgress(float percent) {
    // The parent's width is 100 percent: if it is 400, then 25 percent makes the bar 100 wide.
    _progressBar->size.x = _progressBar->Parent()->Width() / 100 * percent;
    // The cast cuts off the fraction, so 99.9 still reads 99%.
    _progressText->SetText(fmt::format("{}%", static_cast<int>(percent)));
}

engine::Routine ProgressPage::ShowingFailure(engine::Routine loading) {
    try {
        co_await loading;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        _failureReason->SetText(error.what());
        _failure->Show();
    }
}

}  // namespace plinth
