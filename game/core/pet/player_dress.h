// The dress: what the player chose in the dress room, put on a pet model.
//
// PlayerDressControl puts the saved hat, glasses, skin, eyes and wings on its
// model each time the model is enabled (the keys "PlayerHat", "PlayerGlasses",
// "PlayerSkin", "PlayerEye" followed by the model's AddName; each holds a
// resource path). It remembers what is on, so an unchanged choice does
// nothing and a changed one replaces that piece alone. PlayerDressUp is the
// dress room's arrow-button material picker ("PlayerCurrentDress"),
// PlayerDressRotate turns the dress-room pet with a finger, and
// PlayerDressPoint marks a dress-room model's parts for the model swap.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/material.h"

namespace eng {
class GameObject;
class UILabel;
class MeshRenderer;
class Renderer;
class Transform;
}  // namespace eng

class PlayerDressControl : public eng::Component {
    PG_COMPONENT(PlayerDressControl, eng::Component)
public:
    eng::Ptr<eng::Transform> HatPoint;
    eng::Ptr<eng::Transform> GlassesPoint;
    eng::Ptr<eng::Renderer> BodyRender;  // its first material is the skin
    eng::Ptr<eng::Renderer> EyeRender;   // eye material: second slot when it has more than one
    std::vector<eng::Ptr<eng::Renderer>> WingsRender;
    std::vector<eng::Ptr<eng::Renderer>> EyeMeshRender;
    bool IsShadowType = false;  // skins from "Skin_Walk/"
    std::string AddHat;
    std::string AddGlasses;
    std::string AddName;

    void InitHat(std::string saved);
    void InitGlasses(std::string saved);
    void InitBody(std::string saved);
    void InitEye(std::string saved);
    void InitWings(std::string saved);

    // Reads the saved keys again and puts on what changed.
    void ApplySaved();

    const std::string& hatName() const { return HatName; }
    const std::string& glassesName() const { return GlassesName; }

    void OnEnable() override { ApplySaved(); }

private:
    void Attach(eng::Transform* point, std::string& name, const std::string& saved, const std::string& path);
    std::string HatName, GlassesName, EyeName, SkinName, WingName;
};

class PlayerDressPoint : public eng::Component {
    PG_COMPONENT(PlayerDressPoint, eng::Component)
public:
    eng::Ptr<eng::GameObject> HatCollect;
    eng::Ptr<eng::GameObject> GlassesCollect;
    eng::Ptr<eng::GameObject> SkinCollect;
    eng::Ptr<eng::GameObject> EyeCollect;
    eng::Ptr<eng::GameObject> EyeCollect2;
    eng::Ptr<eng::GameObject> WingsCollect;
};

class PlayerDressUp : public eng::Component {
    PG_COMPONENT(PlayerDressUp, eng::Component)
public:
    eng::Ptr<eng::Renderer> _meshrender;
    std::vector<eng::MaterialPtr> _replace_dress_material;
    std::vector<std::string> _replace_dress_name;

    void ChangeDressLeft();
    void ChangeDressRight();
    void ChangeDressSure();
    bool GetIsCurrentDress() const;
    std::string GetDressName() const;
    int current() const { return _tag; }
    // A rebuilt pet's mesh takes the picker's place, showing what it showed.
    void SetMesh(eng::Renderer* mesh);

    void OnStart() override;

private:
    void Show();
    int _tag = 0;
};

// The dress room's label of the picker: the name of the material shown, and
// whether it is the one saved.
class DressNameLabel : public eng::Component {
    PG_COMPONENT(DressNameLabel, eng::Component)
public:
    eng::Ptr<PlayerDressUp> picker;
    eng::Ptr<eng::UILabel> label;
    std::string wornSuffix = " (worn)";

    void Refresh();
    void OnUpdate() override { Refresh(); }
};

class PlayerDressRotate : public eng::Component {
    PG_COMPONENT(PlayerDressRotate, eng::Component)
public:
    void OnUpdate() override;
};
