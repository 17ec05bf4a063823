#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>
#include <utility>

namespace zelvo {

// The one instance of T that T::shared() hands out. Its owner makes it and installs it (the
// composition root in the program, a fixture in tests): nothing is made or wired on first use,
// and a use before the owner made it stops the program with the type's name.
//
// - An Installation puts back what it replaced when it goes, so a root made inside a test leaves
//   the test's instances as they were.
// - Tests may have an instance made on first use instead (makeOnFirstUseForTesting()), owned
//   here like what replaceForTesting() installs, until dropForTesting() or the next replacement.
// - Single event thread.
template <typename T>
class SharedInstance {
 public:
  static T* find() { return current(); }
  static T& get() {
    if (!current() && maker()) replaceForTesting(maker()());
    T* instance = current();
    if (!instance) qFatal("%s: used before its owner made it", Q_FUNC_INFO);
    return *instance;
  }

  class [[nodiscard]] Installation {
   public:
    explicit Installation(T& instance)
        : installed_(&instance), previous_(std::exchange(current(), &instance)) {}
    ~Installation() {
      if (current() == installed_) current() = previous_;
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

   private:
    T* installed_;
    T* previous_;
  };

  static void replaceForTesting(std::unique_ptr<T> replacement) {
    current() = replacement.get();
    // The previous one goes after the new one is in place: its destructor may ask for shared().
    std::swap(owned(), replacement);
  }
  static void dropForTesting() {
    if (current() == owned().get()) current() = nullptr;
    owned().reset();
  }
  static void makeOnFirstUseForTesting(std::function<std::unique_ptr<T>()> make) {
    maker() = std::move(make);
  }

 private:
  static T*& current() {
    static T* instance = nullptr;
    return instance;
  }
  static std::function<std::unique_ptr<T>()>& maker() {
    static std::function<std::unique_ptr<T>()> make;
    return make;
  }
  static std::unique_ptr<T>& owned() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

}  // namespace zelvo
