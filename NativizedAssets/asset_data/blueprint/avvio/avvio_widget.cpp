/*
 * Runs the launch menu: it hides the panels, plays the intro fade, reveals the menu when the fade
 * ends, then opens a level or quits on a click. The class rows describe functions and variables to
 * the reflection layer, and InitializeClass fills the class templates that instances are later set
 * up from. Graph code runs as small state machines driven by FGraphRun, whose state numbers also
 * serve as entry points for clicks and latent resumes. Functions are found by name at run time, so
 * the names in strings must match the records.
 */
#include "asset_data/blueprint/avvio/avvio_widget.h"

#include "Engine/GameConfig.h"
#include "Engine/GameplayStatics.h"
#include "Engine/KismetSystemLibrary.h"
#include "Shared/Menus/MenuHandlers.h"
#include "Shared/Runtime/EventGraph.h"
#include "asset_data/blueprint/avvio/avvio_widget_intro.h"
#include "asset_data/blueprint/avvio/avvio_widget_tree.h"

#include "UMG/Button.h"
#include "UMG/HorizontalBox.h"
#include "UMG/TextBlock.h"
#include "UMG/UMGSequencePlayer.h"
#include "UMG/WidgetAnimation.h"
#include "UMG/WidgetAnimationPlayCallbackProxy.h"
#include "UMG/WidgetTree.h"

CONVERTED_CLASS_ROWS(avvio_widget_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/blueprint/avvio/avvio_widget";
  // Event records come from the shared event list, followed by the two graph functions that a
  // finished delay re-enters by name, and last the delegate signature.
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      AVVIO_WIDGET_EVENTS(BOUND_EVENT_RECORD) GraphFunction(
          "ExecuteUbergraph_avvio_widget_13", &ThisClass::ExecuteUbergraph_avvio_widget_13),
      GraphFunction("ExecuteUbergraph_avvio_widget_2", &ThisClass::ExecuteUbergraph_avvio_widget_2),
      DelegateSignature<ThisClass>("WidgetAnimationResult__DelegateSignature"),
  };
  // The index is looked up by name at compile time, so adding events ahead of the signature does
  // not leave this pointing at another function.
  static constexpr auto ConstructWidgetAnimationResultSignature =
      &ConstructFunction<Functions,
                         FunctionIndex<Functions>("WidgetAnimationResult__DelegateSignature")>;

  static constexpr std::array WidgetVariables = {
      CONVERTED_OBJECT_VARIABLE(Animation, dissolvenza, UWidgetAnimation),
      CONVERTED_OBJECT_VARIABLE(Widget, pannello_caricamento, UHorizontalBox),
      CONVERTED_OBJECT_VARIABLE(Widget, pannello_intro, UHorizontalBox),
      CONVERTED_OBJECT_VARIABLE(Widget, pannello_menu00, UHorizontalBox),
      CONVERTED_OBJECT_VARIABLE(Widget, pannello_menu01, UHorizontalBox),
      CONVERTED_OBJECT_VARIABLE(Widget, pannello_menu02, UHorizontalBox),
      CONVERTED_OBJECT_VARIABLE(Widget, pulsante_avviaesperienza01, UButton),
      CONVERTED_OBJECT_VARIABLE(Widget, pulsante_avviaesperienza02, UButton),
      CONVERTED_OBJECT_VARIABLE(Widget, pulsante_chiudiprogramma_desktop, UButton),
      CONVERTED_OBJECT_VARIABLE(Widget, pulsante_chiudiprogramma_web, UButton),
      CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica, UButton),
      CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_alta, UButton),
      CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_fotorealistica, UButton),
      CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_fullhd, UButton),
      CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_halfhd, UButton),
      CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_hd, UButton),
      CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_media, UButton),
      CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_moltoalta, UButton),
      CONVERTED_OBJECT_VARIABLE(Widget, testo_avviaesperienza01, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(Widget, testo_avviaesperienza02, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(Widget, testo_chiudiprogramma_desktop, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(Widget, testo_chiudiprogramma_web, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_alta, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_fotorealistica, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_fullhd, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_halfhd, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_hd, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_media, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_moltoalta, UTextBlock),
      CONVERTED_NAMED_OBJECT_VARIABLE("testo_qualitàgrafica", Widget, testo_qualitagrafica_accented,
                                      UTextBlock),
      CONVERTED_BOOL_VARIABLE("compila per pc", Setting, compila_per_pc),
      CONVERTED_BOOL_VARIABLE("compila per web", Setting, compila_per_web),
      DelegateRecord("K2Node_CreateDelegate_OutputDelegate", GraphDelegate,
                     STRUCT_OFFSET(ThisClass, K2Node_CreateDelegate_OutputDelegate),
                     ConstructWidgetAnimationResultSignature),
  };
  static constexpr std::array AnimationProxyVariables = {
      CONVERTED_OBJECT_VARIABLE(GraphMember, CallFunc_CreatePlayAnimationProxyObject_Result,
                                UUMGSequencePlayer),
      CONVERTED_OBJECT_VARIABLE(GraphMember, CallFunc_CreatePlayAnimationProxyObject_ReturnValue,
                                UWidgetAnimationPlayCallbackProxy),
      CONVERTED_BOOL_VARIABLE("CallFunc_IsValid_ReturnValue", GraphMember,
                              CallFunc_IsValid_ReturnValue),
  };
  // The colour records are split around the proxy records: numbers 0 to 15 come first, then the
  // three proxy variables, then 16 to 21. The offsets refer to two separate arrays, which is why
  // the second block starts its numbering at 16.
  static constexpr auto Variables =
      JoinRecords(WidgetVariables,
                  StructArrayRecords<16>(SlateColorMemberNames, 0, GraphMember,
                                         STRUCT_OFFSET(ThisClass, MakeStructSlateColors),
                                         sizeof(FSlateColor), &FSlateColor::StaticStruct),
                  AnimationProxyVariables,
                  StructArrayRecords<6>(SlateColorMemberNames, 16, GraphMember,
                                        STRUCT_OFFSET(ThisClass, MakeStructSlateColorsFrom16),
                                        sizeof(FSlateColor), &FSlateColor::StaticStruct));
  // 33 widget records, 16 colours, 3 proxy variables and 6 colours make 58; adding or removing a
  // variable must change this number.
  static_assert(Variables.size() == 58);
  static constexpr auto& UsedAssets = AvvioWidgetUsedAssets;
  static constexpr auto& OwnDependencies = AvvioWidgetDependencies;
  // The bindings, the widget tree and the intro fade.
  static void InitializeClass(UDynamicClass * Class);
};
DEFINE_CONVERTED_CLASS(avvio_widget_C)

namespace {
constexpr FComponentBindingRow Bindings[] = {AVVIO_WIDGET_EVENTS(BOUND_EVENT_BINDING)};
}  // namespace

// Works on the class, so the bindings, tree and animation are prepared as templates rather than
// per widget. The tree and the animation are checked separately, and if one is missing the other
// is still built.
void ConvertedClass::Rows<avvio_widget_C>::InitializeClass(UDynamicClass* Class) {
  AddComponentDelegateBinding(Class, Bindings);
  const FWidgetClassTemplates Templates = AddWidgetClassTemplates(Class, {"dissolvenza_INST"});
  if (Templates.Tree)
    BuildWidgetTree(Class, Templates.Tree, AvvioWidgetTree(), AvvioWidgetTreeStyle());
  // Index 0 is the only name in the list passed above. If the fade is not built, Construct falls
  // back to showing the menu directly.
  if (UWidgetAnimation* Intro = Templates.Animations[0]) BuildIntroFade(*Intro);
}

avvio_widget_C::avvio_widget_C() {
  InitScriptDelegate(K2Node_CreateDelegate_OutputDelegate);
  InitMenuColours(*this);
  // The build flags are the deployment's: a browser build sets them in DefaultGame.ini.
  ApplyClassConfigBools(*this, {"compila per pc", "compila per web"});
}

avvio_widget_C::~avvio_widget_C() {
  // Counterpart of InitMenuColours in the constructor; the two must stay paired.
  DestroyMenuColours(*this);
}

void avvio_widget_C::InitializeConvertedWidget() {
  InitializeWidgetFromClassTemplates(this, 1);
}

// Walks the start-up graph from state 141. A PC build goes 142, 111, 112, 7, 8 and a web build
// goes 142, 4, 5, 6, 7, 8; state 9 follows only when the fade can play. The PC flag is tested
// first, so it wins if both are set. With neither set, the run stops at state 4: no panel is
// hidden and no intro starts.
void avvio_widget_C::Construct() {
  FGraphRun Run(141);
  while (Run.Running()) {
    switch (Run.State) {
      case 141:
        Run.Jump(142);
        break;
      case 142:
        Run.Jump(compila_per_pc ? 111 : 4);
        break;
      case 111:
      case 5:
        // The intro panel is left out on purpose of the sequence: it has to stay on show while the
        // others wait for the fade to end.
        for (UHorizontalBox* Panel :
             {pannello_menu00, pannello_menu01, pannello_menu02, pannello_caricamento}) {
          SetVisibilityIfValid(Panel, ESlateVisibility::Hidden);
        }
        // Both platforms share this block, and Run.State still holds the label that was entered,
        // so it tells which platform step comes next: 112 for PC, 6 for web.
        Run.Jump(Run.State == 111 ? 112 : 6);
        break;
      case 112:
        SetVisibilityIfValid(pulsante_chiudiprogramma_web, ESlateVisibility::Collapsed);
        Run.Jump(7);
        break;
      case 4:
        if (compila_per_web) {
          Run.Jump(5);
        } else {
          Run.EndOfBranch();
        }
        break;
      case 6:
        // The web build loses the quit and quality buttons and the options panel. Collapsed also
        // gives up their layout space, whereas Hidden would leave gaps in the column.
        for (UWidget* Control : {static_cast<UWidget*>(pulsante_chiudiprogramma_desktop),
                                 static_cast<UWidget*>(pulsante_qualitagrafica),
                                 static_cast<UWidget*>(pannello_menu02)}) {
          SetVisibilityIfValid(Control, ESlateVisibility::Collapsed);
        }
        Run.Jump(7);
        break;
      case 7:
        // Plays the fade once, forwards, from time 0 at normal speed. The proxy is kept in a
        // member because states 8 and 9 go on to use it.
        CallFunc_CreatePlayAnimationProxyObject_ReturnValue =
            UWidgetAnimationPlayCallbackProxy::CreatePlayAnimationProxyObject(
                CallFunc_CreatePlayAnimationProxyObject_Result, this, dissolvenza, 0.0f, 1,
                EUMGSequencePlayMode::Forward, 1.0f);
        Run.Jump(8);
        break;
      case 8:
        CallFunc_IsValid_ReturnValue = IsValid(CallFunc_CreatePlayAnimationProxyObject_ReturnValue);
        // Without a playable intro the fade would never end: reveal the menu at once.
        if (!CallFunc_IsValid_ReturnValue || !IsPlayableIntro(dissolvenza)) {
          // Calls the same handler that the end of the fade would call, so both routes leave the
          // menu in the same condition.
          Finished_DB24A4FC44DDD594F4CEC3AC9C328F62();
          Run.EndOfBranch();
        } else {
          Run.Jump(9);
        }
        break;
      case 9:
        // Reached only after state 8 has found the proxy valid, as it is dereferenced here. The
        // handler is bound by name, so renaming it means changing this string and the event list
        // too.
        BindGraphEventToMulticast(this, K2Node_CreateDelegate_OutputDelegate,
                                  "Finished_DB24A4FC44DDD594F4CEC3AC9C328F62",
                                  CallFunc_CreatePlayAnimationProxyObject_ReturnValue,
                                  CallFunc_CreatePlayAnimationProxyObject_ReturnValue->Finished);
        Run.EndOfBranch();
        break;
      default:
        Run.EndAtUnknownState("Construct");
    }
  }
}

// Shows the background and the main column. The options panel stays out of sight until its button
// is clicked, and the loading panel until a room is chosen.
void avvio_widget_C::Finished_DB24A4FC44DDD594F4CEC3AC9C328F62() {
  SetVisibilityIfValid(pannello_menu00, ESlateVisibility::Visible);
  SetVisibilityIfValid(pannello_menu01, ESlateVisibility::Visible);
}

namespace {
// The two room buttons: the same statements with their own states, wait and level.
struct FRoomStart {
  // The states in the order they run; LatentCall ends the first run and OpenLevel begins the
  // second.
  int32 Entry, Then, LatentCall, OpenLevel, ConsoleCommand, Done;
  // The engine tells pending latent actions on one object apart by this number, so each room needs
  // its own; otherwise one room's delay could be taken for the other's.
  int32 UUID;
  const char* GraphFunction;
  const char* Level;
};
// A click enters at 140, then 106 shows the loading panel and 15 starts the delay. The delay
// re-enters at 1 to open the level, followed by 2 and 3.
constexpr FRoomStart MatrimonialeStart{
    140, 106, 15, 1, 2, 3, 144335040, "ExecuteUbergraph_avvio_widget_2", "navigazione01"};
// The same path with other numbers: 108, 107, 16, then after the delay 10, 11, 12. The UUID does
// not fit a positive int32, so the cast turns it into -141966260.
constexpr FRoomStart TwinStart{108,
                               107,
                               16,
                               10,
                               11,
                               12,
                               int32(0xf789c44cu),
                               "ExecuteUbergraph_avvio_widget_13",
                               "navigazione02"};
// Leaves the loading panel on screen for a second before the level change begins.
constexpr float RoomStartDelaySeconds = 1.0f;

// Performs one room's graph from the given state. It is called twice per start: first with Entry
// from the click, then with OpenLevel when the delay expires, which is why the state is a
// parameter and nothing is carried over in locals.
void RunRoomStart(avvio_widget_C& Menu, const FRoomStart& Room, int32 EntryPoint) {
  FGraphRun Run(EntryPoint);
  while (Run.Running()) {
    const int32 State = Run.State;
    if (State == Room.Entry) {
      Run.Jump(Room.Then);
    } else if (State == Room.Then) {
      SetVisibilityIfValid(Menu.pannello_caricamento, ESlateVisibility::Visible);
      Run.Jump(Room.LatentCall);
    } else if (State == Room.LatentCall) {
      FLatentActionInfo Latent;
      // The resume state and function name travel together: a state from one room with the other
      // room's function would end as an unknown state.
      InitLatentActionInfo(Latent, Room.OpenLevel, Room.UUID, Room.GraphFunction, &Menu);
      KismetSystemLibrary::Delay(&Menu, RoomStartDelaySeconds, Latent);
      // Stops here instead of jumping on; the delay itself continues the graph at OpenLevel.
      Run.End();
    } else if (State == Room.OpenLevel) {
      GameplayStatics::OpenLevel(&Menu, FName(Room.Level), true, {});
      // OpenLevel only requests the travel, so the graph goes on and the console command still
      // runs.
      Run.Jump(Room.ConsoleCommand);
    } else if (State == Room.ConsoleCommand) {
      KismetSystemLibrary::ExecuteConsoleCommand(&Menu, "DisableAllScreenMessages", nullptr);
      Run.Jump(Room.Done);
    } else if (State == Room.Done) {
      Run.EndOfBranch();
    } else {
      Run.EndAtUnknownState(Room.GraphFunction);
    }
  }
}
}  // namespace

void avvio_widget_C::ExecuteUbergraph_avvio_widget_2(int32 bpp__EntryPoint__pf) {
  RunRoomStart(*this, MatrimonialeStart, bpp__EntryPoint__pf);
}

void avvio_widget_C::ExecuteUbergraph_avvio_widget_13(int32 bpp__EntryPoint__pf) {
  RunRoomStart(*this, TwinStart, bpp__EntryPoint__pf);
}

void avvio_widget_C::
    BndEvt__Button_StartExperience_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent__DelegateSignature() {
  ExecuteUbergraph_avvio_widget_2(MatrimonialeStart.Entry);
}

void avvio_widget_C::
    BndEvt__pulsante_avviaplanimetria_K2Node_ComponentBoundEvent_6_OnButtonClickedEvent__DelegateSignature() {
  ExecuteUbergraph_avvio_widget_13(TwinStart.Entry);
}

void avvio_widget_C::
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_11_OnButtonClickedEvent__DelegateSignature() {
  SetVisibilityIfValid(pannello_menu02, ESlateVisibility::Visible);
}

void avvio_widget_C::
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_3_OnButtonClickedEvent__DelegateSignature() {
  // The order matters: the quality change and the console command, which undoes the one issued
  // when a room opens, have to be issued before the request to quit.
  DisplaySettings::ApplyQualityLevel4();
  KismetSystemLibrary::ExecuteConsoleCommand(this, "EnableAllScreenMessages", nullptr);
  KismetSystemLibrary::QuitGame(this, GameplayStatics::GetPlayerController(this, 0),
                                EQuitPreference::Quit, false);
}

// The handlers that the rows define: hover colouring and display settings.
#define DEFINE_AVVIO_WIDGET_HANDLER(...) DEFINE_MENU_HANDLER(avvio_widget_C, __VA_ARGS__)
// The same list also yields the declarations, function records and bindings, so an event added
// there reaches all four places. Its arguments must therefore suit every one of these macros.
AVVIO_WIDGET_EVENTS(DEFINE_AVVIO_WIDGET_HANDLER)
