#ifndef ConverterListH
#define ConverterListH

#include "ConverterBase.h"

/*! Command "list": reads the data file with its geometry and lists header, geometry and the
	number of time points.
*/
class ConverterList : public ConverterBase {
public:
	/*! Common options, reading, then the listing between "--- <input file> ---" and a line of
		32 hyphens. Throws KOR::Exception.
	*/
	void run(const ConverterArgParser & parser) override;
};

#endif // ConverterListH
