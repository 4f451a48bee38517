/*
 * Sends the review prompt's events by name through the catalogue's send, keeping no state about
 * whether the prompt is open.
 */
#include "RetentionAnalytics.h"

#include "AnalyticsCatalogue.h"

using AnalyticsCatalogue::send;

void RetentionAnalytics::surveyExperiencePresented() { send("surveyExperiencePresented"); }
void RetentionAnalytics::surveyPositiveExperience() { send("surveyPositiveExperience"); }
void RetentionAnalytics::surveyNegativeExperience() { send("surveyNegativeExperience"); }
void RetentionAnalytics::surveySkipReviewTapped() { send("surveySkipReviewTapped"); }
void RetentionAnalytics::surveyExperienceDismissed() { send("surveyExperienceDismissed"); }
// The only event here with a value; the caller measures the seconds, as no start time is kept.
void RetentionAnalytics::surveyExperienceFinished(qint64 seconds) { send("surveyExperienceFinished", { seconds }); }
