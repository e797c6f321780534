#ifndef HyrFMIGuidH
#define HyrFMIGuidH

/*! The GUID of every model description that the program writes. The FMI solver library carries
	the same value and refuses an instantiation with any other: an importing tool passes the GUID
	of the model description to the library, so that a library and a description belong together
	only when both hold this one. Plain C++, so that the library can include it as it stands.
*/
inline constexpr const char * HYR_FMI_GUID = "{5598dd63-eaca-4d9e-b4f4-f50c269b4c73}";

#endif // HyrFMIGuidH
