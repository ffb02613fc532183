#pragma once

#include <map>

#include "engine/scene/component.h"

namespace smithereens {

// The face that a window shows to code outside it.
class IMediator {
 public:
  virtual ~IMediator() = default;
};

class IUIContainer {
 public:
  virtual ~IUIContainer() = default;

  // Null until that mediator has started.
  template <class TMediator>
  TMediator* Get() const {
    return static_cast<TMediator*>(Find(TypeOf<TMediator>()));
  }

 private:
  virtual IMediator* Find(TypeId type) const = 0;
};

class IUIContainerWriter {
 public:
  virtual ~IUIContainerWriter() = default;

  // The first mediator of a type stays.
  template <class TMediator>
  void Add(TMediator& mediator) {
    Store(TypeOf<TMediator>(), mediator);
  }

 private:
  virtual void Store(TypeId type, Ref<IMediator> mediator) = 0;
};

// The mediators of one Game scene, by type.
class UIContainer final : public IUIContainer, public IUIContainerWriter {
 private:
  IMediator* Find(TypeId type) const override {
    const auto found = _mediators.find(type);
    return found == _mediators.end() ? nullptr : found->second.Get();
  }

  void Store(TypeId type, Ref<IMediator> mediator) override { _mediators.emplace(type, mediator); }

  std::map<TypeId, Ref<IMediator>> _mediators;
};

// A mediator that registers itself when it starts.
class SelfBindingMediator : public Component, public IMediator {
 public:
  void Construct(IUIContainerWriter& writer) { _writer = &writer; }
  void Start() override { Bind(*_writer); }

 protected:
  SelfBindingMediator() { InjectThrough<SelfBindingMediator>(); }

  // `writer.Add(*this)`, which files it under its own class.
  virtual void Bind(IUIContainerWriter& writer) = 0;

 private:
  IUIContainerWriter* _writer = nullptr;
};

// Registers a mediator that does not register itself.
template <class T>
class UIMediatorProvider final : public Component {
 public:
  void Construct(IUIContainerWriter& writer) { _writer = &writer; }
  void Start() override { _writer->Add(*mediator); }

  Ref<T> mediator;

 private:
  IUIContainerWriter* _writer = nullptr;
};

}  // namespace smithereens
