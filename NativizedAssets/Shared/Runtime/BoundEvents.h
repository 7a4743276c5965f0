#pragma once
// A class's events as rows, each handler name written once: the class declares its handlers
// from the rows (DECLARE_BOUND_EVENT), its class rows record them (BOUND_EVENT_RECORD) and list
// its component delegate bindings from them (BOUND_EVENT_BINDING).
//
//   X(Kind, Handler)                        an event that the engine or the class's graph calls:
//                                           EngineEvent, WidgetEvent, Callable or Handler
//   X(Kind, Handler, Component, Event, ...) a handler bound to a component's event:
//     ComponentClick   OnClicked of a marker, with the touched component and the key
//     ComponentCursor  OnBeginCursorOver or OnEndCursorOver, with the touched component
//     Button           a button's OnClicked, OnHovered or OnUnhovered, no parameter
// A kind of its own may carry more after the event, for a handler body made from the row (the
// menus' hover and setting rows, Shared/Menus/MenuEvents.h).

#include "Shared/Runtime/FunctionRecords.h"

#define DECLARE_BOUND_EVENT(Kind, Name, ...) BOUND_EVENT_DECLARE_##Kind(Name)
// The record of ThisClass's handler; BOUND_EVENT_RECORD_OF names the class and the C++ class
// that declares the operation (a shared base).
#define BOUND_EVENT_RECORD(Kind, Name, ...) BOUND_EVENT_RECORD_OF(ThisClass, ThisClass, Kind, Name)
#define BOUND_EVENT_RECORD_OF(T, TOperations, Kind, Name) \
  BOUND_EVENT_RECORD_##Kind(T, TOperations, Name)
// An entry {component, event, handler} of the binding list; nothing for an unbound event.
#define BOUND_EVENT_BINDING(Kind, Name, ...) BOUND_EVENT_BIND_##Kind(Name, __VA_ARGS__)

#define BOUND_EVENT_PLAIN_RECORD(T, TOperations, Kind, Name)                        \
  ConvertedClass::Event<T, TOperations>(#Name, ConvertedClass::EFunctionKind::Kind, \
                                        &TOperations::Name),
#define BOUND_EVENT_BINDING_ROW(Name, Component, Event, ...) {#Component, #Event, #Name},

#define BOUND_EVENT_DECLARE_EngineEvent(Name) virtual void Name();
#define BOUND_EVENT_DECLARE_WidgetEvent(Name) virtual void Name();
#define BOUND_EVENT_DECLARE_Callable(Name) virtual void Name();
#define BOUND_EVENT_DECLARE_Handler(Name) virtual void Name();
#define BOUND_EVENT_DECLARE_Button(Name) virtual void Name();
#define BOUND_EVENT_DECLARE_ComponentClick(Name) \
  virtual void Name(UPrimitiveComponent* TouchedComponent, FKey ButtonPressed);
#define BOUND_EVENT_DECLARE_ComponentCursor(Name) \
  virtual void Name(UPrimitiveComponent* TouchedComponent);

#define BOUND_EVENT_RECORD_EngineEvent(T, TOperations, Name) \
  BOUND_EVENT_PLAIN_RECORD(T, TOperations, EngineEvent, Name)
#define BOUND_EVENT_RECORD_WidgetEvent(T, TOperations, Name) \
  BOUND_EVENT_PLAIN_RECORD(T, TOperations, WidgetEvent, Name)
#define BOUND_EVENT_RECORD_Callable(T, TOperations, Name) \
  BOUND_EVENT_PLAIN_RECORD(T, TOperations, Callable, Name)
#define BOUND_EVENT_RECORD_Handler(T, TOperations, Name) \
  BOUND_EVENT_PLAIN_RECORD(T, TOperations, Handler, Name)
#define BOUND_EVENT_RECORD_Button(T, TOperations, Name) \
  BOUND_EVENT_PLAIN_RECORD(T, TOperations, Handler, Name)
#define BOUND_EVENT_RECORD_ComponentClick(T, TOperations, Name) \
  ConvertedClass::ClickEvent<T>(#Name, &TOperations::Name),
#define BOUND_EVENT_RECORD_ComponentCursor(T, TOperations, Name) \
  ConvertedClass::CursorEvent<T>(#Name, &TOperations::Name),

#define BOUND_EVENT_BIND_EngineEvent(...)
#define BOUND_EVENT_BIND_WidgetEvent(...)
#define BOUND_EVENT_BIND_Callable(...)
#define BOUND_EVENT_BIND_Handler(...)
#define BOUND_EVENT_BIND_Button(...) BOUND_EVENT_BINDING_ROW(__VA_ARGS__)
#define BOUND_EVENT_BIND_ComponentClick(...) BOUND_EVENT_BINDING_ROW(__VA_ARGS__)
#define BOUND_EVENT_BIND_ComponentCursor(...) BOUND_EVENT_BINDING_ROW(__VA_ARGS__)
