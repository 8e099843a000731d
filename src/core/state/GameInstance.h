// Flags that the subsystems share for the life of the process, and the texts of big numbers and durations.
// None of it is saved, and a scene reload keeps all of it.
#pragma once

#include <string>
#include <string_view>

#include "core/numbers/BigNumberValue.h"
#include "platform/text/Text.h"

namespace ff {

class GameInstance {
public:
    GameInstance() = delete;

    /// Such as "15K". With `hasDecimal`, a fractional mantissa is cut to one decimal: "1.2M".
    static std::string GetBigNumberValueString(BigNumberValue coinNumber, bool hasDecimal, std::string_view suffix = {},
                                               std::string_view prefix = {});
    /// Above `None` this one always rounds to one decimal.
    static std::string GetBigNumberValueString(ENumberNotation notation, float value, bool hasDecimal,
                                               std::string_view suffix = {}, std::string_view prefix = {});
    static BigNumberValue FloatToBigNumberValue(float value);
    /// Seconds as "1d 2h 3min 4s". Units that are zero or switched off are left out, unless they lie between two
    /// that are shown. Never empty.
    static Text GetTimeString(float time, bool showDay = true, bool showHour = true, bool showMinutes = true,
                              bool showSeconds = true);
    /// A digit left of the point: 1 is the units.
    static int GetDigit(float value, int digit);
    /// A digit right of the point: 1 is the tenths.
    static int GetDecimal(float value, int digit);

    /// False means offline play.
    static inline bool m_IsOnline = false;
    /// True exactly while no modal screen is open.
    static inline bool m_CanDragMainMenuSlider = true;
    /// The login has started: the loading screen may count, and the game may save.
    static inline bool m_CanStartLoadingScreen = false;
    /// Days since the account was created; -1 until the backend has answered.
    static inline int m_PlayerAge = -1;
    /// Seconds away that have not been turned into earnings yet.
    static inline double m_OfflineTimeToEvaluate = 0;
    /// Holds the numbers of the currency bar still.
    static inline bool m_StopCoinGemTextLerp = false;
    static inline bool m_CanAutoRestock = false;
    static inline bool m_CanAutoFillShelf = true;
    /// The screen the player is on; 0 is the shop.
    static inline int m_CurrentSceneIndex = 0;
    static inline int m_LastMainMenuSliderPageIndex = -1;
    /// Makes the first to-do target an easy one.
    static inline bool m_NewlyFinishedTutorial = false;
    static inline bool m_IsSyncingToCloud = false;
    /// Restarts after a lost connection: in a row, since the launch, and how many in a row are allowed.
    static inline int m_NoInternetResetCount = 0;
    static inline int m_NoInternetResetCountTotal = 0;
    static constexpr int m_NoInternetResetCountLimit = 2;
    /// The achievements are to be shown as soon as the player is signed in.
    static inline bool m_IsPressedShowAchievementButton = false;
    /// The length of an album.
    static constexpr int m_CardIndexLimit = 1500;
};

} // namespace ff
