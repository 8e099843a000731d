// What happens to the card collection: packs, artifacts, ghost cards and the reborn.
#pragma once

#include "core/enums/EMonsterType.h"
#include "core/events/CEventManager.h"

namespace ff {

/// A ghost card was added, for the cloud copy to keep. It is delivered at once with `OnNotify`.
struct CEventPlayer_GhostCardAdded : CEvent {};

/// The ghost cards owned (true) or the effects in force (false) changed.
struct CEventPlayer_GhostCardEffectUpdated : CEvent {
    explicit CEventPlayer_GhostCardEffectUpdated(bool getNewCard) : m_GetNewCard(getNewCard) {}

    bool m_GetNewCard;
};

/// Opens packs that were granted as a gift.
struct CEventPlayer_CustomCallAddCardPack : CEvent {
    /// A record with any other `m_CodeIndex` opens nothing.
    static constexpr int kCommandCode = 0x5041434B;

    CEventPlayer_CustomCallAddCardPack(int packTypeIndex, bool multiPackOpen, int openAmount, bool isAllDestinyCard,
                                       int codeIndex)
        : m_PackTypeIndex(packTypeIndex), m_MultiPackOpen(multiPackOpen), m_OpenAmount(openAmount),
          m_IsAllDestinyCard(isAllDestinyCard), m_CodeIndex(codeIndex) {}

    int m_PackTypeIndex;
    bool m_MultiPackOpen;
    int m_OpenAmount;
    bool m_IsAllDestinyCard;
    int m_CodeIndex;
};

struct CEventPlayer_OnOpenCardPack : CEvent {
    CEventPlayer_OnOpenCardPack(int packIndex, int amount) : m_PackIndex(packIndex), m_Amount(amount) {}

    int m_PackIndex;
    int m_Amount;
};

struct CEventPlayer_RolledAncientArtifact : CEvent {
    explicit CEventPlayer_RolledAncientArtifact(EMonsterType artifactType) : m_ArtifactType(artifactType) {}

    EMonsterType m_ArtifactType;
};

struct CEventPlayer_RolledDestinyCard : CEvent {};

/// The album has no card to choose from.
struct CEventPlayer_CardAlbumEmpty : CEvent {
    explicit CEventPlayer_CardAlbumEmpty(bool isDestinyAlbum) : m_IsDestinyAlbum(isDestinyAlbum) {}

    bool m_IsDestinyAlbum;
};

/// The shop has been reloaded after a reborn.
struct CEventPlayer_OnRebornSequenceFinishRestart : CEvent {};

} // namespace ff
