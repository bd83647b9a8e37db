/*
 * Holds the parameter keys as compile-time text, with figures that describe the player overall in
 * the nested OverallIDs. The text matters more than the symbol: it is the key an event sends, and
 * for the purchase totals it is also the key under which the analytics storage keeps them.
 */
#pragma once
// The parameter names that reach the analytics back ends. The "ov:" prefix
// marks a running total that describes the player over all time.

namespace Corvane::Analytics {

struct ParameterIDs {
    static constexpr const char* TIMEZONE = "Timezone";
    static constexpr const char* DEVICE = "Device";
    static constexpr const char* FORM_FACTOR = "FormFactor";
    // The sent text is spelt with a z as well. SystemSegmentationProvider fills it with the word
    // "null" when advertising tracking is off.
    static constexpr const char* ADVERTIZING_ID = "AdvertizingID";
    static constexpr const char* ZEPHRON_ID = "ZephronID";
    // Begins with a small letter, unlike the keys around it; the text has to stay as it is for the
    // back ends to see the same parameter.
    static constexpr const char* PUBLISHER_ID = "publisherID";
    static constexpr const char* CURRENCY_TYPE = "CurrencyType";
    static constexpr const char* AMOUNT = "Amount";
    static constexpr const char* EXCHANGED_FOR = "ExchangedFor";
    // Sent as "Balance", so look for that text, not the symbol, when matching received data.
    static constexpr const char* NEW_BALANCE = "Balance";
    static constexpr const char* PROGRESS = "Progress";
    static constexpr const char* COLD_BOOT = "Coldboot";
    static constexpr const char* BOOT_TIME = "Boottime";
    static constexpr const char* IVI_COUNT = "IVICount";
    static constexpr const char* IVI_PURPOSE = "IVIPurpose";
    static constexpr const char* IVI_CONTEXTUAL_INFO = "ContextualInfo";
    static constexpr const char* IVI_CHAIN = "IVIChain";
    static constexpr const char* PROGRESSION_TYPE = "ProgressionType";
    static constexpr const char* PROGRESSION_SUBTYPE = "ProgressionSubType";
    static constexpr const char* PROGRESS_ACHIEVED = "ProgressAchieved";
    // From here to RECENT_GAME_MODE, GenerateCTAEvent fills each key except IMPRESSION_VERSION.
    static constexpr const char* COUNT_TYPE = "CountType";
    static constexpr const char* IMPRESSION_NAME = "ImpressionName";
    static constexpr const char* CTA_CATEGORY = "CTA_Category";
    static constexpr const char* CTA_SUBCATEGORY = "CTA_SubCategory";
    static constexpr const char* IMPRESSION_VERSION = "ImpressionVersion";
    static constexpr const char* IMPRESSIONS_THIS_SESSION = "ImpressionsThisSession";
    static constexpr const char* FLOW_PLACEMENT = "FlowPlacement";
    // GenerateCTAEvent sends 0 here when there is no session.
    static constexpr const char* SECONDS_INTO_SESSION = "SecondsIntoSession";
    static constexpr const char* RECENT_SCREEN = "RecentScreen";
    static constexpr const char* RECENT_GAME_MODE = "RecentGameMode";
    static constexpr const char* IAP_NAME = "IAP_Name";
    // ProductPurchasedEvent sends "True" for a verified purchase and "Unknown" otherwise, never
    // "False".
    static constexpr const char* VERIFIED_STATUS = "VerifiedStatus";
    static constexpr const char* PRICE = "Price";
    static constexpr const char* CURRENCY_CODE = "CurrencyCode";
    static constexpr const char* RECEIPT = "Receipt";
    static constexpr const char* SUBSCRIPTION_TYPE = "SubscriptionType";
    static constexpr const char* TRANSACTION_ID = "TransactionId";
    static constexpr const char* DETAILS = "Details";
    static constexpr const char* PREVIOUS_UI = "PreviousUI";
    static constexpr const char* PREVIOUS_GAME_MODE = "PreviousGameMode";
    static constexpr const char* PLAY_TIME = "PlayTime";
    static constexpr const char* LTE_ID = "LTEID";
    static constexpr const char* SUBJECT = "Subject";
    static constexpr const char* SUBJECT_TYPE = "SubjectType";
    static constexpr const char* LEVEL = "Level";
    // Its text "Progression" is close to that of PROGRESS, sent as "Progress"; the two are
    // separate parameters.
    static constexpr const char* PROGRESSION_ID = "Progression";
    static constexpr const char* VERSION = "Version";

    struct OverallIDs {
        static constexpr const char* OV_LEVEL_ENDS = "ov:LevelEnds";
        static constexpr const char* OV_LEVEL_STARTS = "ov:LevelStarts";
        // PurchaseAnalytics also uses this key, OV_PURCHASE_AMOUNT and OV_PURCHASE_CURRENCY for
        // storage, so a changed text would make it lose sight of the saved figures, besides
        // renaming the parameter.
        static constexpr const char* OV_PURCHASE_COUNT = "ov:PurchaseCount";
        static constexpr const char* OV_PURCHASE_AMOUNT = "ov:PurchaseAmount";
        static constexpr const char* OV_PLAYER_PROGRESS = "ov:PlayerProgress";
        static constexpr const char* OV_WORLD_PROGRESS = "ov:WorldProgress";
        static constexpr const char* OV_LEVEL_PROGRESS = "ov:LevelProgress";
        static constexpr const char* OV_BEST_ONLINE_TIER = "ov:BestOnlineTier";
        static constexpr const char* OV_IVIS_COMPLETED = "ov:IVIsCompleted";
        static constexpr const char* OV_PLAY_TIME = "ov:PlayTime";
        static constexpr const char* OV_SESSIONS = "ov:Sessions";
        static constexpr const char* OV_ACTIVE_DAYS = "ov:ActiveDays";
        // This key and the next have no "ov:" prefix, nor do the last three of the struct, so its
        // members cannot be recognised by prefix alone.
        static constexpr const char* ONLINE_RANK = "OnlineRank";
        static constexpr const char* ONLINE_TIER = "OnlineTier";
        // Used for sending, not for storage: CTAHistory keeps its totals as "ImpressionCount" and
        // "ConversionCount" in a record per prompt, so a new text here leaves saved counts
        // readable.
        static constexpr const char* OV_IMPRESSION_COUNT = "ov:ImpressionCount";
        static constexpr const char* OV_CONVERSION_COUNT = "ov:ConversionCount";
        // Holds the currency of the latest purchase or pending payment, not a sum.
        static constexpr const char* OV_PURCHASE_CURRENCY = "ov:PurchaseCurrency";
        static constexpr const char* OV_COHORT = "ov:Cohort";
        static constexpr const char* MEDIA_SOURCE = "MediaSource";
        static constexpr const char* AD_NETWORK_PUBLISHER_ID = "AdNetworkPublisherID";
        static constexpr const char* AD_CAMPAIGN = "AdCampaign";
    };
};

}  // namespace Corvane::Analytics
