// cairo and fontconfig, loaded only when a picture is drawn: they bring
// some twenty libraries with them (X11, FreeType, PNG, ...), and loading
// those at every start of vnwave would cost each conversion more time than
// its resampling.
#pragma once

#include <cairo-svg.h>
#include <cairo.h>

#include <string>

// The functions plot calls, each under its name without "cairo_".
struct CairoLibrary {
#define VORNEL_CAIRO_FUNCTIONS(X)                                                          \
  X(create) X(destroy) X(set_source_rgb) X(set_line_width) X(rectangle) X(fill) X(move_to) \
  X(line_to) X(stroke) X(select_font_face) X(set_font_size) X(text_extents) X(show_text)   \
  X(image_surface_create) X(svg_surface_create) X(surface_write_to_png) X(surface_finish)  \
  X(surface_status) X(surface_destroy) X(status_to_string) X(debug_reset_static_data)
#define VORNEL_CAIRO_MEMBER(name) decltype(&::cairo_##name) name = nullptr;
  VORNEL_CAIRO_FUNCTIONS(VORNEL_CAIRO_MEMBER)
#undef VORNEL_CAIRO_MEMBER
  // fontconfig's FcFini, which gives back the fonts it found.
  void (*FcFini)() = nullptr;
};

// Loads the libraries the first time; the functions, or nullptr with the
// reason in `error` when they cannot be had.
const CairoLibrary* LoadCairo(std::string& error);
