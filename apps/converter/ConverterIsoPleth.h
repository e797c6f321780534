#ifndef ConverterIsoPlethH
#define ConverterIsoPlethH

#include "ConverterBase.h"

/*! Command "isopleth": reads the data file and its geometry; nothing is computed or written. */
class ConverterIsoPleth : public ConverterBase {
public:
	/*! The common options only. */
	void parseOptions(const ConverterArgParser & parser);
	/*! Does nothing. */
	void transform(RESFILE::ResFile & resFile, RESFILE::GeoFile & geoFile);
	/*! Options, then reading. Throws KOR::Exception. */
	void run(const ConverterArgParser & parser) override;
};

#endif // ConverterIsoPlethH
