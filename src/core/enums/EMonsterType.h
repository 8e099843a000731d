// The monsters on the cards. The numbers are saved: never renumber.
#pragma once

namespace ff {

/// Thirty families of four stages (common, rare, epic, legendary) and one lone legend. The four ancient artifacts
/// come out of packs like cards, so they are numbered here too, below zero.
enum class EMonsterType {
    AncientArtifactBtmR = -4,
    AncientArtifactBtmL = -3,
    AncientArtifactTopR = -2,
    AncientArtifactTopL = -1,
    None = 0,
    // clang-format off
    Snortlet, Sizzlesnout, Cinderboar, Magmatusk, // pig
    Whiffkit, Breezetail, Galevix, Cyclovulp, // fox
    Cobbling, Cobblefist, Cragwarden, Mountolith, // golem
    Blibble, Driftbell, Glowveil, Abyssabell, // jellyfish
    Fuzzlit, Dustflit, Moonflutter, Auroramoth, // moth
    Newtwick, Kindlenewt, Flarecrest, Solarnewt, // newt
    Nuzzledig, Spadepaw, Drillsnout, Quakedelver, // mole
    Nipsy, Clackshell, Reefclaw, Tidepincer, // crab
    Hootkin, Tuftwing, Duskhoot, Stormsage, // owl
    Cubcoal, Singemane, Blazeroar, Sunmonarch, // lion
    Capling, Sporetot, Toadstride, Myceliking, // mushroom
    Plipling, Puddlehop, Lilycroak, Monsoonarch, // frog
    Pufflamb, Cloudfleece, Nimbram, Thunderwool, // sheep
    Peepspark, Combflare, Scorchspur, Dawncrower, // rooster
    Mosslet, Fernback, Groveshell, Isleback, // tortoise
    Waddlit, Sleetbeak, Floeguard, Glacieror, // penguin
    Flitpip, Echoear, Gustfang, Nightsquall, // bat
    Smoldi, Kilnshell, Lavaslide, Volcoil, // snail
    Sprigfawn, Twigbuck, Bloomantler, Elderhart, // deer
    Inkpip, Swirlarm, Coralgrip, Deepcrown, // octopus
    Hopwisp, Kitehare, Skybounder, Zephyrlop, // rabbit
    Ashpup, Soothound, Brandhowl, Pyrewulf, // wolf
    Nubgrub, Clodhorn, Ironpinch, Gemgoliath, // beetle
    Spoutling, Bubblefluke, Wavesinger, Oceanarch, // whale
    Buzzbit, Pollenwhirr, Whirlsting, Hivegale, // bee
    Wickitten, Candlepurr, Lanternlynx, Bonfeline, // cat
    Prickpot, Spinesprout, Needleguard, Dunebloom, // cactus
    Curlfin, Kelpcolt, Surfsteed, Pearlcharger, // seahorse
    Mudcub, Claypaw, Boulderbruin, Ursaterra, // bear
    Puffwyrm, Smokescale, Forgewing, Calderax, // dragon
    Prismane, // unicorn
    // clang-format on
    MAX,
};

/// The monsters are the types 1 to kMonsterCount.
inline constexpr int kMonsterCount = static_cast<int>(EMonsterType::MAX) - 1;
inline constexpr int kAncientArtifactCount = 4;

constexpr bool IsAncientArtifact(EMonsterType type) {
    return type >= EMonsterType::AncientArtifactBtmR && type <= EMonsterType::AncientArtifactTopL;
}

} // namespace ff
