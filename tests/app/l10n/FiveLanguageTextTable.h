#pragma once
// Keys whose texts are fixed in all five languages (product names, drum parts, song sections).
#include "AppLocalizations.h"

#include <array>

struct FiveLanguageTextRow
{
    const char* key;
    QString (AppLocalizations::*member)() const;
    std::array<const char*, 5> texts; // en, de, es, ja, pt
};

inline const FiveLanguageTextRow fiveLanguageTextRows[] = {
    {"kick", &AppLocalizations::kick, {"Kick", "Kick", "Bombo", "キック", "Bumbo"}},
    {"snare", &AppLocalizations::snare, {"Snare", "Snare", "Redoblante", "スネア", "Caixa"}},
    {"crash", &AppLocalizations::crash, {"Crash", "Crash", "Crash", "クラッシュ", "Prato de ataque"}},
    {"ride", &AppLocalizations::ride, {"Ride", "Ride", "Ride", "ライド", "Prato de condução"}},
    {"highTom", &AppLocalizations::highTom, {"High Tom", "Hoher Tom", "Tom alto", "ハイタム", "Tom agudo"}},
    {"lowTom", &AppLocalizations::lowTom, {"Low Tom", "Tiefer Tom", "Tom bajo", "ロータム", "Tom grave"}},
    {"floorTom", &AppLocalizations::floorTom, {"Floor Tom", "Floortom", "Tom de piso", "フロアタム", "Surdo"}},
    {"openHiHat", &AppLocalizations::openHiHat, {"Open Hi-Hat", "Offene Hi-Hat", "Hi-Hat abierto", "オープンハイハット", "Chimbal aberto"}},
    {"closedHiHat", &AppLocalizations::closedHiHat, {"Closed Hi-Hat", "Geschlossene Hi-Hat", "Hi-Hat cerrado", "クローズドハイハット", "Chimbalfechado"}},
    {"hiHatPedal", &AppLocalizations::hiHatPedal, {"Hi-Hat Pedal", "Hi-Hat-Pedal", "Pedal de Hi-Hat", "ハイハットペダル", "Pedal do Chimbal"}},
    {"sectionIntro", &AppLocalizations::sectionIntro, {"Intro", "Intro", "Introducción", "イントロ", "Introdução"}},
    {"sectionVerse", &AppLocalizations::sectionVerse, {"Verse", "Strophe", "Verso", "ヴァース", "Verso"}},
    {"sectionPreChorus", &AppLocalizations::sectionPreChorus, {"Pre-chorus", "Pre-Chorus", "Pre-coro", "プリコーラス", "Pré-refrão"}},
    {"sectionChorus", &AppLocalizations::sectionChorus, {"Chorus", "Refrain", "Coro", "サビ", "Refrão"}},
    {"sectionPostChorus", &AppLocalizations::sectionPostChorus, {"Post-chorus", "Post-Chorus", "Post-coro", "ポストコーラス", "Pós-refrão"}},
    {"sectionBridge", &AppLocalizations::sectionBridge, {"Bridge", "Bridge", "Puente", "ブリッジ", "Ponte"}},
    {"sectionInstrumental", &AppLocalizations::sectionInstrumental, {"Instrumental", "Instrumental", "Instrumental", "インスツルメンタル", "Instrumental"}},
    {"sectionOutro", &AppLocalizations::sectionOutro, {"Outro", "Outro", "Outro", "アウトロ", "Encerramento"}},
    {"sectionTransition", &AppLocalizations::sectionTransition, {"Transition", "Übergang", "Transición", "トランジション", "Transição"}},
    {"tempo", &AppLocalizations::tempo, {"Tempo", "Tempo", "Tempo", "テンポ", "Andamento"}},
    {"connectionKorvanta", &AppLocalizations::connectionKorvanta, {"Korvanta Connected", "Korvanta verbunden", "Korvanta conectado", "Korvantaが接続されました", "Korvanta conectado"}},
    {"singleKorvantaConnectedDescription", &AppLocalizations::singleKorvantaConnectedDescription, {"1 sensor connected.", "1 Sensor verbunden.", "1 sensor conectado.", "1個のセンサーが接続されました。", "1 sensor conectado."}},
    {"recordedShareTitle", &AppLocalizations::recordedShareTitle, {"I just recorded this video using Tambrix", "Ich habe gerade dieses Video mit Tambrix aufgenommen", "Acabo de grabar este video usando Tambrix", "Tambrixでこのビデオを録画しました", "Acabei de gravar esse vídeo usando Tambrix"}},
    {"hiHat", &AppLocalizations::hiHat, {"Hi-Hat", "Hi-Hat", "Hi-Hat", "ハイハット", "Chimbal"}},
    {"kickDrum", &AppLocalizations::kickDrum, {"Kick Drum", "Kick Drum", "Bombo", "キックドラム", "Bumbo"}},
    {"snareDrum", &AppLocalizations::snareDrum, {"Snare Drum", "Snare Drum", "Redoblante", "スネアドラム", "Caixa"}},
    {"china", &AppLocalizations::china, {"China", "China", "China", "チャイナ", "China"}}
};
