/*
 * Defines the 27-entry name table that options.h declares; its size matches the extern
 * declaration, and each entry is a bare file or folder name rather than a path.
 */
#include "core/options.h"

namespace kelvaro::engine {

const char* const kCredentialNames[27] = {
    ".ssh",
    ".gnupg",
    "keyrings",
    ".password-store",
    ".vault-token",
    ".aws",
    ".azure",
    "gcloud",
    ".kube",
    ".docker",
    ".terraform.d",
    ".netrc",
    ".git-credentials",
    ".npmrc",
    ".pypirc",
    ".pgpass",
    ".my.cnf",
    ".boto",
    ".s3cfg",
    ".env",
    ".envrc",
    ".codex",
    ".claude",
    ".claude.json",
    ".gemini",
    ".zsh_history",
    ".bash_history",
};

}  // namespace kelvaro::engine
