#ifndef HSF_ResourceLocationH
#define HSF_ResourceLocationH

#include <string>

namespace HSF {

/*! The directory that the resource location of an instantiation names, without a trailing '/'.

	Accepted are file URIs, as the importing tool passes them for the archive's "resources"
	folder: "file:///abs/path", "file://localhost/abs/path" and "file:/abs/path", with
	percent-encoded bytes ("%20") decoded; and an absolute path without scheme. Throws
	KOR::Exception ("[HSF::resourceDirectory]") for an empty location, another scheme or host,
	a relative path, a malformed or a zero-byte percent encoding.
*/
std::string resourceDirectory(const std::string & location);

} // namespace HSF

#endif // HSF_ResourceLocationH
