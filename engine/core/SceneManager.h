#pragma once
// Scenes are built by functions registered under a name. LoadScene replaces every loaded scene
// (except the persistent one) at the end of the current frame. LoadSceneAsync builds the new
// scene over the following frames while the old one keeps running; its progress stops at 0.9
// until AllowSceneActivation is set, then the switch happens at the end of that frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

class AsyncOperation {
 public:
  float Progress() const { return progress; }
  bool IsDone() const { return done; }
  bool AllowSceneActivation() const { return allowActivation; }
  void AllowSceneActivation(bool allow) { allowActivation = allow; }
  const std::string& SceneName() const { return sceneName; }

 private:
  friend class SceneManager;
  std::string sceneName;
  float progress = 0;
  bool done = false;
  bool allowActivation = true;
  bool built = false;
};

class SceneManager {
 public:
  static void Register(std::string name, SceneBuilder builder);
  static bool IsRegistered(std::string_view name);
  static std::vector<std::string> RegisteredNames();

  // Returns false (and logs an error) for an unknown name.
  static bool LoadScene(std::string_view name);
  // Null (and an error logged) for an unknown name.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::string ActiveSceneName();
  static Scene* ActiveScene();
  static Scene& PersistentScene();
  // The scene new objects go to: the one being built, else the active one.
  static Scene& TargetScene();

  // Frame-loop hook: carries out due loads; called by the engine at the end of each frame.
  static void ProcessLoads();
};

}  // namespace engine
