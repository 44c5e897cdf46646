/*
 * Keeps process-wide application settings in one file-local struct that the static methods read
 * and write. The two folder paths are worked out on first request and then kept, so a setter
 * called earlier spares the lookup. OpenURL and Quit also act beyond the struct, through SDL and
 * the current engine.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {
struct AppState {
  std::string dataPath;
  std::string assetsPath;
  std::string identifier = "com.laneshift.game";
  std::vector<std::string> urls;
  bool quit = false;
  bool headless = false;
  int vibrations = 0;
  int sleepTimeout = -2;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
} app;

bool Allowed(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "market://", "mailto:"})
    if (url.rfind(scheme, 0) == 0) return true;
  return false;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  // With the error_code overload a missing path gives false instead of throwing.
  return std::filesystem::is_directory(path, ec);
}

// LANESHIFT_ASSETS, else "assets" beside the executable, else the installed share folder.
std::string DefaultAssets() {
  // A variable set to nothing counts as unset; any other value is returned without checking that
  // the folder exists.
  if (const char* env = std::getenv("LANESHIFT_ASSETS"); env && *env) return env;
  std::string base = ".";
  if (char* b = SDL_GetBasePath()) {
    base = b;
    SDL_free(b);
  }
  for (const char* candidate : {"assets", "../share/laneshift/assets"}) {
    std::string folder = JoinPath(base, candidate);
    if (IsFolder(folder)) return folder;
  }
  return "assets";
}
}  // namespace

const std::string& Application::PersistentDataPath() {
  // Empty means "not worked out yet", so setting an empty folder makes the next call ask SDL
  // again.
  if (app.dataPath.empty()) {
    if (char* pref = SDL_GetPrefPath("Laneshift", "Laneshift")) {
      app.dataPath = pref;
      SDL_free(pref);
      while (app.dataPath.size() > 1 && app.dataPath.back() == '/') app.dataPath.pop_back();
    } else {
      app.dataPath = ".";
    }
  }
  return app.dataPath;
}

void Application::PersistentDataPath(std::string folder) {
  // Must come before the move, which leaves folder with an unspecified value.
  MakeDirectories(folder);
  app.dataPath = std::move(folder);
}

const std::string& Application::AssetsPath() {
  if (app.assetsPath.empty()) app.assetsPath = DefaultAssets();
  return app.assetsPath;
}

void Application::AssetsPath(std::string folder) {
  app.assetsPath = std::move(folder);
}

const std::string& Application::Identifier() {
  return app.identifier;
}
void Application::Identifier(std::string id) {
  app.identifier = std::move(id);
}

const std::string& Application::Version() {
  static const std::string version = "0.1.0";
  return version;
}

void Application::Quit() {
  // Kept even when no engine is current, so QuitRequested still reports it.
  app.quit = true;
  if (Engine* e = Engine::Current()) e->RequestQuit();
}

bool Application::QuitRequested() {
  return app.quit;
}

void Application::Headless(bool headless) {
  app.headless = headless;
}
bool Application::IsHeadless() {
  return app.headless;
}

bool Application::OpenURL(const std::string& url) {
  if (!Allowed(url)) {
    Debug::LogWarning("Refused to open address: " + url);
    return false;
  }
  // Recorded before any attempt to open, so OpenedURLs includes addresses SDL then fails on, but
  // not refused ones.
  app.urls.push_back(url);
  if (app.headless) {
    Debug::Log("Open address: " + url);
    return true;
  }
  return SDL_OpenURL(url.c_str()) == 0;
}

const std::vector<std::string>& Application::OpenedURLs() {
  // A reference to the live list: a later OpenURL may reallocate it and invalidate iterators.
  return app.urls;
}

void Application::Vibrate() {
  ++app.vibrations;
  Debug::Log("Vibrate");
}

int Application::VibrationCount() {
  return app.vibrations;
}
void Application::SleepTimeout(int value) {
  app.sleepTimeout = value;
}
int Application::SleepTimeout() {
  return app.sleepTimeout;
}
void Application::Orientation(ScreenOrientation o) {
  app.orientation = o;
}
ScreenOrientation Application::Orientation() {
  return app.orientation;
}

}  // namespace engine
