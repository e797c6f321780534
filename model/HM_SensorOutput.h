#ifndef HM_SensorOutputH
#define HM_SensorOutputH

#include <string>

namespace HYGRION_MODEL {

/*! The outputs of the simulation that serve the heat sources as temperature sensors. */
class SensorOutput {
public:
	/*! The index of the first output definition of the model's project whose name begins with
		'prefix'. Throws KOR::Exception with the caller's function id when there is none
		("Missing output file definition with name '<prefix>'") or when it is not a
		"Temperature" ("Output file definition with name '<prefix>' (reference from <user>) must
		be a 'Temperature'.").
	*/
	static int find(const std::string & prefix, const char * user, const char * functionId);
	/*! The first value (base unit) of output 'index' at the current model time; false, and
		'value' unchanged, when the output has no value now (no file, no element assigned).
	*/
	static bool value(int index, double & value);
};

} // namespace HYGRION_MODEL

#endif // HM_SensorOutputH
