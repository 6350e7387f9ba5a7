/*
 * Marks symbols as exported while building the library, imported elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(FENSTERKIT_LIBRARY)
#define FENSTERKIT_EXPORT Q_DECL_EXPORT
#else
#define FENSTERKIT_EXPORT Q_DECL_IMPORT
#endif
