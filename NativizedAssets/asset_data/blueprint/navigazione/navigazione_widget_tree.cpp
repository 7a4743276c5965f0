/*
 * Holds the walkthrough's constant data for the shared in-game menu: text keys, names and Italian
 * instruction texts, with no logic. The widget class passes this row to InitializeInGameMenuClass
 * when its dynamic class is initialized.
 */
#include "asset_data/blueprint/navigazione/navigazione_widget_tree.h"

// The header's extern declaration must be seen first, because a const object at namespace scope
// otherwise has internal linkage and the widget's file could not link to it. The designated
// initializers must stay in the member order of the row's type. FirstInstruction and
// SecondInstruction occur twice, under Keys as a text key and outside it as a name, with the
// wording in the matching Source field.
const FInGameMenuVariantRow NavigazioneWidgetMenuRow{
    .TextNamespace = "[B562EA7648103B35990833B85B25E2B4]",
    .Keys =
        {
            .Istruzioni = "D6F64556408801C066BD9CA059A64248",
            .FirstInstruction = "2004FE944BC16D55291155B3AECDAFAD",
            .SecondInstruction = "91B1D71A4C1F3537BFAEB69C0104F766",
            .ChiudiIstruzioni = "B63DC17042705F25F45FF3955C7E087F",
            .Menu = "CF1689564B1A396A5A7D1E921060FA69",
            .Guida = "9DD75C3140100A6F3B2DDEB879A1F6FB",
            .Menu01 = "91FDD81546E6971EC5794ABB42DEAC28",
            .QualitaGrafica = "0D3B645F4D7369FC9979709206AA9755",
            .ChiudiMenu = "85354F4845BFC918E812F3925DB9B384",
            .BackLabel = "B98AC2A240AF5F8B95BF56B026F51437",
            .Settings = {"D052C66F45BD02BE1983C389117AD431", "F965FEB347BD4DBE9013D0BEF9448BD3",
                         "70BF5AC24D258AE20451A0B0E37C5936", "E489B7104EF82A2028C9369C8B85DB54",
                         "9E9C115F4B27163F6431F5992D7FFF79", "524BD1834C111383BA0F7CB2AC9DDE7A",
                         "A4E2648C424B4C59A0376DB615C6E05E", "19D977B7444DB1DB283190AF0EC72C30",
                         "64FC49314ACDE7D8A78BD2873C85D0BE"},
        },
    .FirstInstruction = "testo_premiltasto",
    .FirstInstructionSource =
        "\"W\" PER MUOVERSI AVANTI\r\n"
        "\"S\" PER MUOVERSI  INDIETRO\r\n"
        "\"A\" PER MUOVERSI A SINISTRA\r\n"
        "\"D\" PER MUOVERSI A DESTRA\r\n"
        "TIENI PREMUTO IL \"CLICK SINISTRO\"\r\n"
        "DEL MOUSE  PER GESTIRE LA CAMERA",
    .SecondInstruction = "testo_cliccasulle",
    .SecondInstructionSource = "CLICCA SULLE ICONE LUMINOSE\r\nPER INTERAGIRE CON GLI OGGETTI",
    .MenuBarPicture = "Immagine03",
    .GuideBarPicture = "Immagine04",
    .BackLabel = "testo_tornaalmenuprincipale",
};
