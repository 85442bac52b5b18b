/*
 * Opens libcairo and libfontconfig at run time and fills a CairoLibrary with the function pointers
 * plot calls. LoadCairo does the loading once, on its first call, through function-local statics,
 * and every later call gets the same table or the same error text.
 */
#include "CairoLibrary.h"

#include <dlfcn.h>

namespace {

// Resolves `name` in `library` into `function`; false when it is missing.
template <typename Function>
bool Resolve(void* library, const char* name, Function& function)
{
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

CairoLibrary Load(std::string& error)
{
  CairoLibrary cairo;
  void* library = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
  void* fontconfig = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr || fontconfig == nullptr) {
    error = dlerror();
    return CairoLibrary();
  }
  bool complete = Resolve(fontconfig, "FcFini", cairo.FcFini);
// Each name is resolved even after one has failed, so complete ends false if any single function
// is missing.
#define VORNEL_CAIRO_RESOLVE(name) complete = Resolve(library, "cairo_" #name, cairo.name) && complete;
  VORNEL_CAIRO_FUNCTIONS(VORNEL_CAIRO_RESOLVE)
#undef VORNEL_CAIRO_RESOLVE
  if (!complete) {
    error = "libcairo.so.2 lacks functions vnwave draws with";
    return CairoLibrary();
  }
  // The libraries stay loaded for the rest of the run.
  return cairo;
}

}  // namespace

const CairoLibrary* LoadCairo(std::string& error)
{
  static std::string loadError;
  static const CairoLibrary cairo = Load(loadError);
  error = loadError;
  // create stands for the whole table, because every failure in Load returns an empty
  // CairoLibrary.
  return cairo.create != nullptr ? &cairo : nullptr;
}
