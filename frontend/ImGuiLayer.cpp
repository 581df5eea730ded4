/*
 * Runs Dear ImGui on SDL and OpenGL and keeps its fonts in step with the characters the texts
 * need. Init comes first; after that a frame goes through NewFrame, the drawing code and Render.
 * Fonts::Want notes missing characters while texts are handled, and the next NewFrame rebuilds the
 * atlas with them.
 */
#include "frontend/ImGuiLayer.h"

#include <filesystem>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/Log.h"

namespace fe {
namespace {

constexpr const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

ImFont* Load(const char* path, float size, const ImWchar* glyphs) {
  ImGuiIO& io = ImGui::GetIO();
  if (std::filesystem::exists(path)) {
    ImFontConfig cfg;
    cfg.OversampleH = 2;
    cfg.OversampleV = 2;
    if (ImFont* f = io.Fonts->AddFontFromFileTTF(path, size, &cfg, glyphs)) return f;
  }
  // A missing font is logged and replaced by ImGui's built-in one, so text still draws.
  eng::Log::Error(std::string("font missing: ") + path + " (install fonts-dejavu-core)");
  ImFontConfig cfg;
  cfg.SizePixels = size;
  return io.Fonts->AddFontDefault(&cfg);
}

}  // namespace

ImFont* Fonts::Pick(bool isBold, float px) const {
  bool large = px > ImGuiLayer::kBaseSize * 1.5f;
  if (isBold) return large ? boldLarge : bold;
  return large ? regularLarge : regular;
}

void Fonts::Want(const std::string& utf8) const {
  if (glyphs) glyphs->Want(utf8.data(), utf8.data() + utf8.size());
}

ImGuiLayer::~ImGuiLayer() {
  if (!ready_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool ImGuiLayer::Init(SDL_Window* window, SDL_GLContext context) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  BuildFonts();
  if (!ImGui_ImplSDL2_InitForOpenGL(window, context) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    eng::Log::Error("Dear ImGui backends failed to start");
    return false;
  }
  // Set once both backends run, since the destructor shuts both down.
  ready_ = true;
  return true;
}

void ImGuiLayer::BuildFonts() {
  ImGuiIO& io = ImGui::GetIO();
  // Clearing the atlas destroys its fonts, so the four pointers and FontDefault are set anew, and
  // an ImFont pointer must not be kept across NewFrame.
  io.Fonts->Clear();
  // ImGui keeps this pointer without copying the ranges, so they must stay unchanged until the
  // atlas is built; Want touches only the character set.
  const ImWchar* glyphs = glyphs_.Ranges();
  fonts_.regular = Load(kSans, kBaseSize, glyphs);
  fonts_.bold = Load(kSansBold, kBaseSize, glyphs);
  fonts_.regularLarge = Load(kSans, kLargeSize, glyphs);
  fonts_.boldLarge = Load(kSansBold, kLargeSize, glyphs);
  fonts_.glyphs = &glyphs_;
  io.FontDefault = fonts_.regular;
}

void ImGuiLayer::ProcessEvent(const SDL_Event& e) { ImGui_ImplSDL2_ProcessEvent(&e); }

void ImGuiLayer::NewFrame(int w, int h) {
  // A text of the last frame met a character the atlas lacked: build it again with it.
  if (glyphs_.TakeChanged()) {
    // This has to happen before ImGui::NewFrame, which locks the atlas, and the fonts must be
    // loaded before the new texture is made from them.
    BuildFonts();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The HUD is laid out in framebuffer pixels, also on high-density screens.
  ImGuiIO& io = ImGui::GetIO();
  // The SDL backend has just written its own window size and scale, so these values must come
  // after it and before ImGui::NewFrame reads them.
  io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  ImGui::NewFrame();
}

void ImGuiLayer::Render() {
  // Ends the ImGui frame; the draw data is valid from here until the next NewFrame.
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace fe
