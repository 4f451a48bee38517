/*
 * Holds the exact wording of selected keys in five languages, one row for each key and one column
 * for each language. The catalogue test calls the row's member function on each catalogue in turn
 * and compares the result with the column of the same index. The columns carry no language code,
 * so their order is the only link between a text and its language. Some keys, such as kick and
 * openHiHat, also have a row in the English table, and a change to their English wording has to be
 * made in both places.
 */
#pragma once
// Keys whose texts are fixed in all five languages (product names, drum parts, song sections).
#include "AppLocalizations.h"

#include <array>

// One key with its expected text in each language. The member function is what the test calls,
// while the key name serves to identify the row in a failure message.
struct FiveLanguageTextRow
{
    // Shown with the language code when a comparison fails, for example "kick in es". It is not
    // looked up here, so a misspelt name would mislead the reader of a failure without making the
    // test fail.
    const char* key;
    // Called through a reference to the base class, so each language's own catalogue supplies the
    // text. The signature admits fixed texts without parameters.
    QString (AppLocalizations::*member)() const;
    // The order must match allLanguages() in the catalogue test. In the kick row, index 2 is
    // "Bombo" and is compared with the Spanish catalogue, index 4 is "Bumbo" and is compared with
    // the Portuguese one. A sixth string does not compile, but a missing one leaves a null pointer
    // at the end, which is read as an empty text and fails against a catalogue that has one. The
    // test's loop runs over the languages, so a further language needs a larger array and a new
    // column in each row at the same time.
    std::array<const char*, 5> texts; // en, de, es, ja, pt
};

// Texts may repeat within a row and between rows: "Ride" stands for English, German and Spanish
// alike, and kick and kickDrum are both "Bombo" in Spanish. A mix-up of two languages therefore
// goes unnoticed in some rows and is caught by rows such as highTom, where all five texts differ.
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
    {"deleteAccount2Body", &AppLocalizations::deleteAccount2Body, {"We're sorry to see you go! Before deleting your Tambrix account, we would appreciate your feedback. Please select the reason for deleting your account from the options below.", "Es tut uns leid, dich gehen zu sehen! Bevor du dein Tambrix-Konto löschst, würden wir uns über dein Feedback freuen. Bitte wähle den Grund für die Löschung deines Kontos aus den unten stehenden Optionen aus.", "¡Lamentamos verte ir! Antes de eliminar tu cuenta de Tambrix, agradeceríamos tus comentarios. Por favor, selecciona la razón por la que eliminas tu cuenta de las opciones a continuación.", "お別れが残念です。Tambrixアカウントを削除する前に、ぜひご意見を教えてください。下のオプションから、アカウントを削除する理由を選択してください。", "Sentiremos sua falta! Antes de apagar sua conta Tambrix, gostaríamos de receber seu feedback. Por favor, selecione o motivo pelo qual quer apagar sua conta nas opções abaixo."}},
    {"deleteAccountBody", &AppLocalizations::deleteAccountBody, {"Your Tambrix account will no longer be available and all data associated with the account will be permanently deleted. This cannot be undone.", "Dein Tambrix-Konto wird nicht mehr verfügbar sein und alle damit verbundenen Daten werden dauerhaft gelöscht. Dies kann nicht rückgängig gemacht werden.", "Tu cuenta de Tambrix ya no estará disponible y todos los datos asociados con la cuenta serán eliminados permanentemente. Esto no se puede deshacer.", "お持ちのTambrixアカウントは利用できなくなり、アカウントと関連づけられたすべてのデータは永久に削除されます。これを元に戻すことはできません。", "Sua conta Tambrix não estará mais disponível e todos os dados associados serão permanentemente apagados. Isso não pode ser desfeito."}},
    {"deletionReasonInactive", &AppLocalizations::deletionReasonInactive, {"I no longer use my Tambrix account", "Ich nutze mein Tambrix-Konto nicht mehr", "Ya no uso mi cuenta de Tambrix", "もうTambrixアカウントを使用していません", "Não uso mais minha conta Tambrix"}},
    {"emailAccessBody", &AppLocalizations::emailAccessBody, {"You will need to access the email account currently associated with your Tambrix account in order to make this change.", "Du musst auf das E-Mail-Konto zugreifen können, das derzeit mit deinem Tambrix-Konto verknüpft ist, um diese Änderung vorzunehmen.", "Necesitarás acceder a la cuenta de email actualmente asociada a tu cuenta de Tambrix para hacer este cambio.", "この変更を行うには、Tambrixアカウントと現在関連づけられているメールアカウントにアクセスする必要があります。", "Você precisará acessar a conta de e-mail atualmente associada à sua conta Tambrix para fazer essa mudança."}},
    {"tutorial2Body", &AppLocalizations::tutorial2Body, {"How to use Korvanta", "Wie man Korvanta verwendet", "Cómo usar Korvanta", "Korvantaの使い方", "Como usar o Korvanta"}},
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
