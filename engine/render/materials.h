// Materials by resource path ("Eye/Eye_Sleep", "Skin/Skin_1"). The build's
// materials are build data: scenes register each path with a maker once,
// from a static initialiser, and Load hands out one shared material per path
// for the run, as a packaged resource would be.
//
//   PG_MATERIAL("Eye/Eye_Sleep", [] { return eng::Material::Create(eng::Color::black); });
#pragma once

#include <functional>
#include <string>

#include "engine/render/material.h"

namespace eng {

class Materials {
public:
    using Maker = std::function<MaterialPtr()>;
    static bool Register(const std::string& path, Maker maker);
    static bool Has(const std::string& path);
    // The material at the path, made on first use; nullptr when no material
    // is registered there (logged once per path), so the slot stays empty.
    static MaterialPtr Load(const std::string& path);
};

}  // namespace eng

#define PG_MATERIAL_CAT2(a, b) a##b
#define PG_MATERIAL_CAT(a, b) PG_MATERIAL_CAT2(a, b)
#define PG_MATERIAL(path, fn) \
    static const bool PG_MATERIAL_CAT(pgMaterialRegistered_, __LINE__) = ::eng::Materials::Register(path, fn)
