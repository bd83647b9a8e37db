#pragma once
// A point times a matrix in row-vector form (translation in the bottom row,
// m30..m32): the convention of matrices written out by the art tools.
#include "engine/runtime/Matrix4x4.h"
#include "engine/runtime/Vector3.h"

namespace Vitrel::Gameplay {

class MatrixExt {
public:
    static Engine::Vector3 TransformPos(const Engine::Matrix4x4& m, Engine::Vector3 p) {
        return {m(3, 0) + p.x * m(0, 0) + p.y * m(1, 0) + p.z * m(2, 0),
                m(3, 1) + p.x * m(0, 1) + p.y * m(1, 1) + p.z * m(2, 1),
                m(3, 2) + p.x * m(0, 2) + p.y * m(1, 2) + p.z * m(2, 2)};
    }
};

}  // namespace Vitrel::Gameplay
