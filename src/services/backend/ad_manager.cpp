/*
 * Turns what happened to an ad into reports to the backend, and paid impressions also into an
 * attribution event. Each backend report goes through Report, which fills one WebAdReport for
 * WebManager. Rewarded ads keep two stored tallies, one in all and one by placement: the second is
 * loaded as JSON when the singleton starts and written back whole after each change.
 */
#include "services/backend/ad_manager.h"

#include "engine/core/device/analytics.h"
#include "engine/core/log.h"
#include "services/backend/user_model.h"

namespace orbwright {
namespace {

void Report(AdType adType, AdLocation location, ADEventType type, int typeCount, std::string extra1) {
    WebManager::OnWebAdReportEvent({.TypeCount = typeCount,
                                    .adType = adType,
                                    .adLocation = location,
                                    .EventType = type,
                                    .Extra1 = std::move(extra1)});
}

std::string AdsRevenueConfig(const AdInfo& info) {
    return JsonText::Object({{"Network", info.network},
                             {"Revenue", fmt::format("{}", info.revenue)},
                             {"RevenueCode", "USD"},
                             {"Precision", info.revenuePrecision},
                             {"AdUnitId", info.unitId}})
        .Dump();
}

// Reports one impression twice: to the backend through the format's own reporter, with the revenue
// as text inside a JSON string, and to the attribution sink with the revenue as a number.
void ReportRevenue(const std::optional<AdInfo>& info, const std::function<void(ADEventType, std::string)>& report) {
    if (!info || info->revenue == AdInfo::kUnknownRevenue) return;
    report(ADEventType::Revenue, AdsRevenueConfig(*info));
    Analytics().Track(
        AnalyticsSink::Attribution, "ad_revenue",
        JsonText::Object(
            {{"network", info->network}, {"mediation", "mediation"}, {"revenue", info->revenue}, {"currency", "USD"}}));
}

}  // namespace

AdManager::AdManager() : mRewardCount(StorageKeys::RewardCount, 0) {}

// Reads the total at the moment of the call, so it matters whether mRewardCount has been raised
// yet.
void AdManager::RewardReport(ADEventType type, std::string extra1) const {
    Report(AdType::Reward, AdLocation::RewardAdsWin, type, mRewardCount.Value(), std::move(extra1));
}
void AdManager::IntelReport(ADEventType type, std::string extra1) {
    Report(AdType::Interstitial, AdLocation::WinInterstitials, type, 0, std::move(extra1));
}
void AdManager::BannerReport(ADEventType type, std::string extra1) {
    Report(AdType::Banner, AdLocation::Banner, type, 0, std::move(extra1));
}

// A display is reported for every call, followed by either a show or a missing ad. The tallies
// rise only after the show is reported: with 4 stored, both reports carry 4 and then 5 is stored.
void AdManager::ShowRewardAd(AdLocation location, bool canPlay, bool playSucc) {
    mRewardLocation = location;
    RewardReport(ADEventType::Display);
    if (!canPlay || !playSucc) return RewardReport(ADEventType::NoAd);
    RewardReport(ADEventType::Show);
    mRewardCount.SetValue(SaturatingAdd(mRewardCount.Value(), 1));
    AddLocalCount(location);
}

void AdManager::ShowIntel(bool canPlay) {
    IntelReport(ADEventType::Display);
    IntelReport(canPlay ? ADEventType::Show : ADEventType::NoAd);
}

// The backend expects the count of rewarded ads here too.
void AdManager::ShowBanner() const {
    Report(AdType::Banner, AdLocation::Banner, ADEventType::Show, mRewardCount.Value(), {});
}

void AdManager::OnRewardedAdRevenuePaidEvent(const std::optional<AdInfo>& info) const {
    // RewardReport needs the object for its count, so it is bound to it; the other two reporters
    // are static and are passed as they are.
    ReportRevenue(info, std::bind_front(&AdManager::RewardReport, this));
}

void AdManager::OnIntelAdRevenuePaidEvent(const std::optional<AdInfo>& info) { ReportRevenue(info, IntelReport); }
void AdManager::OnBannerAdRevenuePaidEvent(const std::optional<AdInfo>& info) { ReportRevenue(info, BannerReport); }

void AdManager::OnAdRevenuePaidEvent(AdFormat format, const std::optional<AdInfo>& info) const {
    switch (format) {
        case AdFormat::Rewarded: return OnRewardedAdRevenuePaidEvent(info);
        case AdFormat::Interstitial: return OnIntelAdRevenuePaidEvent(info);
        case AdFormat::Banner: return OnBannerAdRevenuePaidEvent(info);
    }
}

std::map<AdLocation, int> AdManager::InitLocationCount() {
    const std::string text = Store().GetString(StorageKeys::AdLocalCount);
    std::map<AdLocation, int> counts;
    if (text.empty()) return counts;
    try {
        for (const auto& [name, count] : Json::Parse(text, StorageKeys::AdLocalCount).Members()) {
            // A stored name that is not a placement is skipped, so the other counts survive it.
            if (const auto location = EnumFromName<AdLocation>(name)) counts[*location] = count.As<int>();
        }
    } catch (const DataError& error) {
        LogWarning("A stored value is unreadable and counts as absent: {}", error.what());
        // Drops the counts read before the bad one, so that the result is never half of the stored
        // tally.
        counts.clear();
    }
    return counts;
}

void AdManager::AddLocalCount(AdLocation location) {
    mAdCount[location] = SaturatingAdd(mAdCount[location], 1);
    JsonText json = JsonText::Object();
    // Stored by name and not by number, to match the reading above: renaming a placement loses its
    // stored count.
    for (const auto& [place, count] : mAdCount) json.Add(EnumName(place), count);
    Store().SetString(StorageKeys::AdLocalCount, json.Dump());
}

}  // namespace orbwright
