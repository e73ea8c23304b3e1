/*
 * Maps each EngineError code to its name through one table indexed by the code's numeric value.
 */
#include "core/error.h"

namespace kelvaro::engine {
namespace {

// Entry N is the name errorName returns for code N, so the table's order must follow the error
// codes exactly. Inserting a name anywhere but the end shifts every later name onto the wrong
// code. The size, kEngineErrorCount + 1, holds None at index 0 plus kEngineErrorCount further
// codes.
constexpr const char* kNames[kEngineErrorCount + 1] = {
    "None",
    "PathTooLong", "CannotOpenFile", "StatFailed", "NotRegularFile", "Cancelled",
    "ReadFailed", "WriteFailed", "Invalid", "OutOfRange", "OutOfMemory", "EndOfStream",
    "Unimplemented", "Utf8InvalidStartByte", "Utf8ExpectedContinuation",
    "Utf8OverlongEncoding", "Utf8EncodesSurrogateHalf", "Utf8CodepointTooLarge",
    "Overflow", "NoSpaceLeft", "BufferTooSmall", "InvalidCharacter", "UnexpectedToken",
    "InvalidNumber", "InvalidEnumTag", "DuplicateField", "UnknownField", "MissingField",
    "LengthMismatch", "SyntaxError", "UnexpectedEndOfInput", "BufferUnderrun",
    "ValueTooLong", "ExpectedSecondSurrogateHalf", "Utf8CannotEncodeSurrogateHalf",
    "CodepointTooLarge", "InputOutput", "SystemResources", "IsDir",
    "ConnectionResetByPeer", "NotOpenForReading", "SocketUnconnected", "WouldBlock",
    "AccessDenied", "LockViolation", "Unexpected", "Canceled", "PermissionDenied",
    "Streaming", "Unseekable", "ConcurrencyUnavailable", "DiskQuota", "FileTooBig",
    "DeviceBusy", "BrokenPipe", "NotOpenForWriting", "NoDevice", "FileBusy",
    "ProcessFdQuotaExceeded", "SystemFdQuotaExceeded", "MessageOversize", "NetworkDown",
    "PortUnreachable", "ConnectionTimedOut", "NetworkUnreachable", "HostUnreachable",
    "ConnectionRefused", "AddressFamilyUnsupported", "FastOpenAlreadyInProgress",
    "SocketNotBound", "Timeout", "PathAlreadyExists", "SymLinkLoop", "LinkQuotaExceeded",
    "FileNotFound", "NotDir", "ReadOnlyFileSystem", "NetworkNotFound", "NameTooLong",
    "BadPathName", "PipeBusy", "AntivirusInterference", "FileLocksUnsupported",
    "OperationUnsupported", "FileSystem", "UnrecognizedVolume", "DirNotEmpty",
    "CrossDevice", "HardwareFailure", "NotLink", "UnsupportedReparsePointType",
    "CorruptedData", "NotTerminalDevice", "NonResizable", "LockedMemoryLimitExceeded",
    "ProcessNotFound", "CurrentDirUnlinked", "PathExceedsLimit", "InvalidWtf8",
    "InvalidExe", "InvalidBatchScriptArg", "ResourceLimitReached", "InvalidUserId",
    "InvalidProcessGroupId", "InvalidName", "ProcessAlreadyExec", "UnsupportedOperation",
    "EnvironmentVariableMissing", "UnrecognizedFormat", "ClockUnavailable",
    "EntropyUnavailable", "AddressInUse", "AddressUnavailable",
    "ProtocolUnsupportedBySystem", "ProtocolUnsupportedByAddressFamily",
    "SocketModeUnsupported", "OptionUnsupported", "SocketNotListening",
    "ConnectionAborted", "BlockedByFirewall", "ProtocolFailure", "ConnectionPending",
    "InterfaceNotFound", "UnknownHostName", "ResolvConfParseFailed", "InvalidDnsARecord",
    "InvalidDnsAAAARecord", "InvalidDnsCnameRecord", "NameServerFailure",
    "NoAddressReturned", "DetectingNetworkConfigurationFailed", "FileTooLarge",
    "CannotCreateFile", "RenameFailed", "NotFound", "NotADirectory",
    "ThreadQuotaExceeded", "CannotOpenDirectory", "Unsupported", "DivisionByZero",
    "SizeTooSmall", "Abandoned", "ReadDirFailed", "CannotOpenStore", "StoreIsInvalid",
    "BadRootsJson", "MapFailed", "InvalidPadding", "MemoryMappingNotSupported",
    "MappingAlreadyExists", "TooManyEntries", "TooManyFolders", "TooManyFiles",
    "StringTooLong",
};

}  // namespace

const char* errorName(EngineError error) {
    const auto code = static_cast<uint16_t>(error);
    // Codes 0 to kEngineErrorCount index the table. Any larger code yields "Unexpected", the same
    // text as the table's own Unexpected entry, so a reader cannot tell the two apart. Example:
    // code kEngineErrorCount + 1 returns "Unexpected" without reading past the array.
    return code <= kEngineErrorCount ? kNames[code] : "Unexpected";
}

}  // namespace kelvaro::engine
