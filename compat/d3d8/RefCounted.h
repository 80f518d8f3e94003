#pragma once
// AddRef and Release for the interfaces of this library: the last Release deletes the object.

#include "compat/d3d8/D3D8.h"

template <class Interface>
class cRefCounted : public Interface
{
public:
    unsigned long AddRef() override { return ++m_references; }
    unsigned long Release() override
    {
        const unsigned long left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ~cRefCounted() override = default;

private:
    unsigned long m_references = 1;
};
