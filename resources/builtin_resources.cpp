#include "resources/builtin_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initBuiltinResources() {
    Q_INIT_RESOURCE(vexley_builtin);
}

void ensureBuiltinResources() {
    initBuiltinResources();
}
