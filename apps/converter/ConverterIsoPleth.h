#ifndef ConverterIsoPlethH
#define ConverterIsoPlethH

#include "ConverterBase.h"

/*! Command "isopleth": reads and checks the data file and its geometry, and the file of option
	"additional-input" (the relative humidity's) when it is given; nothing is computed or
	written.
*/
class ConverterIsoPleth : public ConverterBase {
public:
	/*! The common options only. */
	void parseOptions(const ConverterArgParser & parser);
	/*! Does nothing. */
	void transform(RESFILE::ResFile & resFile, RESFILE::GeoFile & geoFile);
	/*! Options, then reading: a file that cannot be read ends the command. Throws KOR::Exception. */
	void run(const ConverterArgParser & parser) override;
};

#endif // ConverterIsoPlethH
