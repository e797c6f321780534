#ifndef QtVela_ExportH
#define QtVela_ExportH

#include <QtGlobal>

/*! Marks the classes, functions and data that the shared library QtVela offers to its users.
	The library is compiled with hidden symbols; everything else stays inside it. The build of
	the library itself defines QtVela_EXPORTS (CMake does this for a shared library target).
*/
#if defined(QtVela_EXPORTS)
#define QTVELA_EXPORT Q_DECL_EXPORT
#else
#define QTVELA_EXPORT Q_DECL_IMPORT
#endif

#endif // QtVela_ExportH
