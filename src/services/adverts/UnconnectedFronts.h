// Places for services that this game doesn't connect: a second advertiser, interstitial adverts and the
// device's key chain. They hold nothing and nothing calls them.
#pragma once

#include "core/CSingleton.h"

namespace ff {

class AdIronSourceManager final : public CSingleton<AdIronSourceManager> {};
class InterstitialAdListener final : public CSingleton<InterstitialAdListener> {};
class KeyChain {};

} // namespace ff
