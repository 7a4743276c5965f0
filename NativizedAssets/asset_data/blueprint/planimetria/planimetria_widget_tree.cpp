/*
 * Holds the floor plan's constant data for the shared in-game menu, as one row without logic.
 * planimetria_widget_C passes it to InitializeInGameMenuClass, so the menu's structure stays
 * shared while the wording, keys and names come from here.
 */
#include "asset_data/blueprint/planimetria/planimetria_widget_tree.h"

// The text keys differ from the walkthrough's even for labels both menus have, so they cannot be
// copied between the rows. BackLabel has the same spelling as the name given to
// InGameMenuVariables in the widget's class rows; change both together. The picture names begin in
// lower case here, unlike the walkthrough's.
const FInGameMenuVariantRow PlanimetriaWidgetMenuRow{
    .TextNamespace = "[D0ED6CA2411127E5CDF4E8A07BDBFFB3]",
    .Keys =
        {
            .Istruzioni = "9D27711048C7AB7D15CB6285D8EBDAC7",
            .FirstInstruction = "ED8BA99E4602CF90F913B4A82352BC35",
            .SecondInstruction = "17D527A74F9F1192B69C0A80EE4F1378",
            .ChiudiIstruzioni = "7C5D1EBF4715836BF6D98AA066EF8F73",
            .Menu = "2F1B1F9849ED4330C2C285B4B1EB3DC4",
            .Guida = "16CB6B4C446EC70E25A395ADD7CE6372",
            .Menu01 = "758EF329491CC82C81B4FBA18CFFE4BE",
            .QualitaGrafica = "960B60754286A4A8739876A268A71FC7",
            .ChiudiMenu = "F289CD9447AA25D9B1A2E78566D4D2D6",
            .BackLabel = "56BB0FDE4D69BD86545B389AE5E145CE",
            .Settings = {"7F35EC78434365C48325BAB349C0BC32", "340518D74174707720EAB7ABA8E8D3FD",
                         "63AB25C54E86D6EF49C878B6F988FCDC", "A92F1E234A1729A27C62269127FF2BE1",
                         "C13A367C4EF821CC879345B18F39FDDD", "BC999B364164AEF6360F8D800F9D5E4A",
                         "35EFECBD4708DC6B2430979D0DC2D8AF", "5C5E9B784C7B678146A266B15FE465CA",
                         "CE2DF6234B7F4BF6BEF1AC94A2D7FABA"},
        },
    .FirstInstruction = "testo_premiitasti",
    .FirstInstructionSource =
        "\"W\" PER MUOVERSI IN ALTO\r\n"
        "\"S\" PER MUOVERSI  IN BASSO\r\n"
        "\"A\" PER MUOVERSI A SINISTRA\r\n"
        "\"D\" PER MUOVERSI A DESTRA",
    .SecondInstruction = "testo_usalarotella",
    .SecondInstructionSource = "USA LA ROTELLA DEL MOUSE\r\nPER ZOMMARE LA VISUALE",
    .MenuBarPicture = "immagine03",
    .GuideBarPicture = "immagine04",
    .BackLabel = "testo_tornalmenuprincipale",
};
