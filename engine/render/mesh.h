// Triangle meshes: vertices, triangles (three indices each, clockwise when
// seen from the front), normals, texture coordinates, vertex colours and
// named blend shapes. Game code builds and deforms meshes through the
// setters, which bump the version renderers cache their geometry by.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/bounds.h"
#include "engine/render/color.h"

namespace eng {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh {
public:
    std::string name;

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Also recomputes the bounds.
    void SetVertices(std::vector<glm::vec3> v);
    // Indices outside the vertex list are logged and the triangles refused.
    void SetTriangles(std::vector<int> t);
    void SetNormals(std::vector<glm::vec3> n);
    void SetUVs(std::vector<glm::vec2> uv);
    // One colour per vertex, multiplied with the material's; empty for none.
    void SetColors(std::vector<Color> c);
    void Clear();
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    unsigned version() const { return version_; }

    // Blend shapes: per-vertex offsets at full weight (100).
    int blendShapeCount() const { return static_cast<int>(shapes_.size()); }
    // Empty for an index out of range.
    std::string GetBlendShapeName(int index) const;
    // -1 when there is none of that name.
    int GetBlendShapeIndex(const std::string& shapeName) const;
    // `deltaVertices` holds one offset per vertex; a wrong length is logged and refused.
    void AddBlendShapeFrame(const std::string& shapeName, std::vector<glm::vec3> deltaVertices);
    // A shape that scales the whole mesh about `pivot` (mesh space) at full
    // weight: how placeholder models show closed eyes and similar.
    void AddScaleBlendShape(const std::string& shapeName, const glm::vec3& scale, const glm::vec3& pivot = glm::vec3(0));
    const std::vector<glm::vec3>& BlendShapeDeltas(int index) const;

    // A new mesh of the standard shapes: a 1-unit cube, a sphere of diameter
    // 1, a capsule and a cylinder 2 high and 1 across (along y), a 10x10
    // plane facing up, a 1x1 quad facing -z.
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // A shared, read-only-by-convention copy per type (what primitive objects use).
    static std::shared_ptr<Mesh> SharedPrimitive(PrimitiveType type);

private:
    void Changed() { ++version_; }
    std::vector<glm::vec3> vertices_;
    std::vector<int> triangles_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<Color> colors_;
    struct Shape {
        std::string name;
        std::vector<glm::vec3> deltas;
    };
    std::vector<Shape> shapes_;
    Bounds bounds_;
    unsigned version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace eng
