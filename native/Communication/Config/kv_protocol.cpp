/*
 * Converts protocol records to and from bytes, with one function per command and one field list
 * for both directions. Each function passes its list to codeRecord, which codes the command byte
 * first and then the fields through a FieldCoder. The order of the calls is therefore the byte
 * layout, and a change to it affects reading and writing alike. `decode` picks the direction,
 * while `answer` picks the request or answer form where the two differ. The result is the offset
 * reached in the buffer, or the first negative error.
 */
#include "kv_protocol.h"

#include "serdes.h"

namespace {

// Codes the fields of one record in order and keeps the first failure.
class FieldCoder
{
public:
    FieldCoder(bool decode, const void* record, uint8_t* buffer, int32_t limit)
    {
        // Leaves ctx without a buffer, so ok() must be checked before any field is coded.
        if (record == nullptr || buffer == nullptr || limit < 0)
        {
            result = KV_ERR_MISSING;
            return;
        }
        // A limit of 0 stands for no limit, not for an empty buffer; callers that know the
        // buffer's size must pass it.
        const int32_t serdesLimit = limit == 0 ? SERDES_NO_LIMIT : limit;
        if (decode)
            serdes_init_context_read(&ctx, buffer, serdesLimit);
        else
            serdes_init_context_write(&ctx, buffer, serdesLimit);
    }

    // The command byte: written as `command`, read as it stands in the buffer.
    void command(uint8_t& field, uint8_t command)
    {
        // Writing also changes the caller's record, since the command is stored in it first.
        // Reading does not compare the byte with the expected command, so the caller has to look
        // at the field.
        if (ctx.direction == SERDES_WRITE)
            field = command;
        u8(field);
    }

    // After the first failure no further field is touched.
    void u8(uint8_t& field)
    {
        if (ok())
            apply(serdes_codec_u8(&ctx, &field));
    }
    void s8(int8_t& field)
    {
        // A signed byte travels as its bit pattern: -5 is written as 0xFB and reads back as -5.
        if (ok())
            apply(serdes_codec_u8(&ctx, reinterpret_cast<uint8_t*>(&field)));
    }
    void u16(uint16_t& field)
    {
        if (ok())
            apply(serdes_codec_u16(&ctx, &field));
    }
    void u32(uint32_t& field)
    {
        if (ok())
            apply(serdes_codec_u32(&ctx, &field));
    }
    void blob(uint8_t* bytes, int32_t length)
    {
        if (ok())
            apply(serdes_codec_blob(&ctx, bytes, length));
    }
    // Takes the pointer itself by reference, unlike blob, so the codec can change where it points
    // instead of filling the caller's storage.
    void view(const uint8_t*& bytes, int32_t length)
    {
        if (ok())
            apply(serdes_codec_view(&ctx, &bytes, length));
    }

    bool ok() const { return result == 0; }
    // On success this is the offset after the last field, which tells a writer how many bytes to
    // send.
    int32_t finish() const { return result < 0 ? result : serdes_get_offset(&ctx); }

private:
    void apply(int32_t fieldResult)
    {
        // Results of zero or more are not kept, so ok() stays true after them. A later error
        // cannot hide the first.
        if (result == 0 && fieldResult < 0)
            result = fieldResult;
    }

    serdes_ctx_t ctx {};
    int32_t result = 0;
};

// Shared by the set request and the get answer, so both keep the same layout: 15 single bytes, the
// name, then 4 spare bytes. The spare fields are coded too, because leaving one out would shift
// what follows.
void codePadConfig(FieldCoder& coder, kv_pad_config_t& config)
{
    coder.u8(config.pad);
    coder.s8(config.yaw_low);
    coder.s8(config.yaw_high);
    coder.s8(config.pitch_low);
    coder.s8(config.pitch_high);
    coder.u8(config.note_normal);
    coder.u8(config.note_right);
    coder.u8(config.note_left);
    coder.u8(config.spare_a);
    coder.u8(config.cc_pitch);
    coder.u8(config.spare_b);
    coder.u8(config.slot);
    coder.u8(config.red);
    coder.u8(config.green);
    coder.u8(config.blue);
    coder.blob(config.name, KV_NAME_LENGTH);
    coder.blob(config.spare, 4);
}

// The layout shared by the kit's set request and get answer: two byte blocks of fixed length, then
// one 32-bit value.
void codeKitConfig(FieldCoder& coder, kv_kit_config_t& config)
{
    coder.blob(config.bytes, KV_KIT_SINGLE_BYTES);
    coder.blob(config.block, KV_KIT_BLOCK_LENGTH);
    coder.u32(config.value);
}

// Codes one record: its command byte, then the fields `codeFields` names for the chosen form.
template <typename Record, typename Fields>
int32_t codeRecord(bool decode, Record* record, uint8_t* buffer, int32_t limit, uint8_t command, Fields&& codeFields)
{
    FieldCoder coder(decode, record, buffer, limit);
    // The constructor has rejected a null record by now; going on would dereference it in the next
    // step.
    if (!coder.ok())
        return coder.finish();
    coder.command(record->command, command);
    // Runs even if the command byte failed, but each field call then does nothing, so the field
    // lists need no checks of their own.
    codeFields(coder, *record);
    return coder.finish();
}

// The commands that carry nothing but their command byte, in either direction.
int32_t codeCommandOnly(bool decode, kv_comm_command_t* record, uint8_t* buffer, int32_t limit, uint8_t command)
{
    return codeRecord(decode, record, buffer, limit, command, [](FieldCoder&, kv_comm_command_t&) {});
}

} // namespace

int32_t kv_comm_codec_hello(bool decode, bool answer, kv_comm_hello_t* record, uint8_t* buffer, int32_t limit)
{
    return codeRecord(decode, record, buffer, limit, KV_COMM_HELLO, [answer](FieldCoder& coder, kv_comm_hello_t& r) {
        // Both forms carry the handshake; the answer is one byte longer.
        coder.blob(r.handshake, KV_HANDSHAKE_LENGTH);
        if (answer)
            coder.u8(r.extra);
    });
}

int32_t kv_comm_codec_status_static(bool decode, bool answer, kv_comm_status_static_t* record, uint8_t* buffer,
                                    int32_t limit)
{
    return codeRecord(decode, record, buffer, limit, KV_COMM_STATUS_STATIC,
                      [answer](FieldCoder& coder, kv_comm_status_static_t& r) {
                          // The request is the command byte alone. On decoding it, the other
                          // fields of the record keep their old values.
                          if (!answer)
                              return;
                          // With the command byte, the answer takes 1 + 6 + 1 + 1 = 9 bytes.
                          coder.blob(r.mac_address, 6);
                          coder.u8(r.hardware_version);
                          coder.u8(r.firmware_version);
                      });
}

int32_t kv_comm_codec_status_dynamic(bool decode, bool answer, kv_comm_status_dynamic_t* record, uint8_t* buffer,
                                     int32_t limit)
{
    return codeRecord(decode, record, buffer, limit, KV_COMM_STATUS_DYNAMIC,
                      [answer](FieldCoder& coder, kv_comm_status_dynamic_t& r) {
                          if (!answer)
                              return;
                          coder.u8(r.status[0]);
                          coder.u8(r.status[1]);
                          coder.u8(r.battery);
                          // Covers the whole array, so its size in the record is part of the
                          // layout: one more element moves the temperature by two bytes.
                          for (auto& value : r.values)
                              coder.u16(value);
                          coder.s8(r.temperature);
                      });
}

int32_t kv_comm_codec_crash_dump(bool decode, bool answer, kv_comm_crash_dump_t* record, uint8_t* buffer,
                                 int32_t limit)
{
    return codeRecord(decode, record, buffer, limit, KV_COMM_CRASH_DUMP,
                      [answer](FieldCoder& coder, kv_comm_crash_dump_t& r) {
                          if (!answer)
                              return;
                          // The length has to come first: on decoding, the next line uses the
                          // value just read as the size of the data.
                          coder.u16(r.length);
                          coder.view(r.data, r.length);
                      });
}

int32_t kv_comm_codec_pad_config_set(bool decode, bool answer, kv_comm_pad_config_t* record, uint8_t* buffer,
                                     int32_t limit)
{
    return codeRecord(decode, record, buffer, limit, KV_COMM_PAD_CONFIG_SET,
                      [answer](FieldCoder& coder, kv_comm_pad_config_t& r) {
                          // The request carries the full configuration, and the answer names just
                          // the pad.
                          if (answer)
                              coder.u8(r.config.pad);
                          else
                              codePadConfig(coder, r.config);
                      });
}

int32_t kv_comm_codec_pad_config_get(bool decode, bool answer, kv_comm_pad_config_t* record, uint8_t* buffer,
                                     int32_t limit)
{
    return codeRecord(decode, record, buffer, limit, KV_COMM_PAD_CONFIG_GET,
                      [answer](FieldCoder& coder, kv_comm_pad_config_t& r) {
                          // The mirror image of setting: the request names the pad and the answer
                          // brings its configuration.
                          if (answer)
                              codePadConfig(coder, r.config);
                          else
                              coder.u8(r.config.pad);
                      });
}

int32_t kv_comm_codec_pad_remove(bool decode, bool, kv_comm_pad_remove_t* record, uint8_t* buffer, int32_t limit)
{
    // Request and answer have the same form, so the `answer` flag is ignored.
    return codeRecord(decode, record, buffer, limit, KV_COMM_PAD_REMOVE,
                      [](FieldCoder& coder, kv_comm_pad_remove_t& r) { coder.u8(r.pad); });
}

int32_t kv_comm_codec_pad_config_list(bool decode, bool answer, kv_comm_pad_config_list_t* record, uint8_t* buffer,
                                      int32_t limit)
{
    return codeRecord(decode, record, buffer, limit, KV_COMM_PAD_CONFIG_LIST,
                      [answer](FieldCoder& coder, kv_comm_pad_config_list_t& r) {
                          // Only the answer has a payload, a single 16-bit value.
                          if (answer)
                              coder.u16(r.value);
                      });
}

int32_t kv_comm_codec_kit_config_set(bool decode, bool answer, kv_comm_kit_config_t* record, uint8_t* buffer,
                                     int32_t limit)
{
    return codeRecord(decode, record, buffer, limit, KV_COMM_KIT_CONFIG_SET,
                      [answer](FieldCoder& coder, kv_comm_kit_config_t& r) {
                          // The answer is a bare command byte, without the kit's data.
                          if (!answer)
                              codeKitConfig(coder, r.config);
                      });
}

int32_t kv_comm_codec_kit_config_get(bool decode, bool answer, kv_comm_kit_config_t* record, uint8_t* buffer,
                                     int32_t limit)
{
    return codeRecord(decode, record, buffer, limit, KV_COMM_KIT_CONFIG_GET,
                      [answer](FieldCoder& coder, kv_comm_kit_config_t& r) {
                          // The request names no kit or pad; it is the command byte alone, and the
                          // answer holds the whole kit configuration.
                          if (answer)
                              codeKitConfig(coder, r.config);
                      });
}

int32_t kv_comm_codec_config_hash_get(bool decode, bool answer, kv_comm_config_hash_t* record, uint8_t* buffer,
                                      int32_t limit)
{
    return codeRecord(decode, record, buffer, limit, KV_COMM_CONFIG_HASH_GET,
                      [answer](FieldCoder& coder, kv_comm_config_hash_t& r) {
                          // The answer takes 5 bytes, the command and a 32-bit hash; the request
                          // takes 1.
                          if (answer)
                              coder.u32(r.hash);
                      });
}

int32_t kv_comm_codec_config_commit(bool decode, bool, kv_comm_command_t* record, uint8_t* buffer, int32_t limit)
{
    // Commit, load, DFU and reset differ only in their command byte, so a successful call ends at
    // offset 1 in both directions.
    return codeCommandOnly(decode, record, buffer, limit, KV_COMM_CONFIG_COMMIT);
}

int32_t kv_comm_codec_config_load(bool decode, bool, kv_comm_command_t* record, uint8_t* buffer, int32_t limit)
{
    return codeCommandOnly(decode, record, buffer, limit, KV_COMM_CONFIG_LOAD);
}

int32_t kv_comm_codec_enter_dfu(bool decode, bool, kv_comm_command_t* record, uint8_t* buffer, int32_t limit)
{
    return codeCommandOnly(decode, record, buffer, limit, KV_COMM_ENTER_DFU);
}

int32_t kv_comm_codec_reset(bool decode, bool, kv_comm_command_t* record, uint8_t* buffer, int32_t limit)
{
    return codeCommandOnly(decode, record, buffer, limit, KV_COMM_RESET);
}

int32_t kv_comm_codec_debug(bool decode, bool, kv_comm_debug_t* record, uint8_t* buffer, int32_t limit)
{
    // Both values are present in either form, which makes the record 1 + 4 + 4 = 9 bytes.
    return codeRecord(decode, record, buffer, limit, KV_COMM_DEBUG, [](FieldCoder& coder, kv_comm_debug_t& r) {
        coder.u32(r.first);
        coder.u32(r.second);
    });
}

int32_t kv_comm_codec_error(bool decode, bool, kv_comm_error_t* record, uint8_t* buffer, int32_t limit)
{
    // Two bytes in either form: the command, then the error code. That code is payload and is not
    // mixed with the function's own negative results.
    return codeRecord(decode, record, buffer, limit, KV_COMM_ERROR,
                      [](FieldCoder& coder, kv_comm_error_t& r) { coder.u8(r.code); });
}
