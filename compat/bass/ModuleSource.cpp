/*
 * Plays tracker modules through one libopenmpt handle, created in Open and destroyed with the
 * object. Reading and seeking go straight to the library, which holds the play position.
 */
#include "compat/bass/ModuleSource.h"

#include <libopenmpt/libopenmpt.h>

std::unique_ptr<cModuleSource> cModuleSource::Open(const uint8_t* data, size_t size)
{
    int error = 0;
    // Log and error callbacks are silenced, so a refusal shows only as a null handle.
    openmpt_module* module = openmpt_module_create_from_memory2(
        data, size, &openmpt_log_func_silent, nullptr, &openmpt_error_func_ignore, nullptr,
        &error, nullptr, nullptr);
    if (!module)
        return nullptr;
    return std::unique_ptr<cModuleSource>(new cModuleSource(module));
}

cModuleSource::~cModuleSource()
{
    openmpt_module_destroy(m_module);
}

int cModuleSource::Read(float* out, int frames)
{
    return static_cast<int>(openmpt_module_read_interleaved_float_stereo(
        m_module, kRate, static_cast<size_t>(frames), out));
}

bool cModuleSource::Rewind()
{
    openmpt_module_set_position_seconds(m_module, 0.0);
    return true;
}

int cModuleSource::GetOrder()
{
    return openmpt_module_get_current_order(m_module);
}

bool cModuleSource::SetOrder(int order, int row)
{
    // Valid orders run from 0 to the count less one; anything else fails here and leaves the
    // position alone.
    if (order < 0 || order >= openmpt_module_get_num_orders(m_module) || row < 0)
        return false;
    openmpt_module_set_position_order_row(m_module, order, row);
    return true;
}
