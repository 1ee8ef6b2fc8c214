// EditPopNumber: the number that flies from a shot-count bubble to the
// shots label ("+3" or "-3"). It swells and shrinks on the way; when a +3
// lands on a launcher that had run empty it loads the launcher again, and
// it always leaves the label showing the stock.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/text_mesh.h"

namespace bubble {

class BubbleManager;

class EditPopNumber : public eng::Component {
    PG_COMPONENT(EditPopNumber, eng::Component)

public:
    eng::Ptr<eng::TextMesh> label;  // the number shown
    glm::vec3 setVec{0.0f};         // where the flight ends: the shots label
    float time = 0.0f;              // the flight's length, 1 s for a 3 and 0.8 s otherwise
    eng::Ptr<BubbleManager> bullmanager;

    void OnStart() override;
    void scaleComplete();
    void complete();

    // The number a label text reads as ("+3", "3", "-3"); 0 when it is none.
    static int ReadNumber(const std::string& text);
};

}  // namespace bubble
