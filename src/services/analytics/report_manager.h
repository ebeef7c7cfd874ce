// The way to the event-tracking and the general analytics services.
#pragma once

#include "engine/core/json.h"

namespace orbwright {

namespace ReportManager {

// Sets the event-tracking service up and reports the login.
void Init();
void Login();
void Track(std::string_view event, const JsonText& parameters);

// These do nothing on a phone without play services.
void TrackGeneral(std::string_view event, const JsonText& parameters = JsonText::Object());
void TrackGeneral(std::string_view event, std::string_view parameter, const JsonText& value);
void SetGeneralUserProperty(std::string_view name, std::string_view value);

}  // namespace ReportManager

namespace TrackingAnalyticsBind {

void Init();
// Several launches on one day count as one day.
void Login();
void Track(std::string_view event, const JsonText& parameters);

}  // namespace TrackingAnalyticsBind

}  // namespace orbwright
