#include "ConverterIsoPleth.h"

#include "ConverterArgParser.h"

void ConverterIsoPleth::parseOptions(const ConverterArgParser & parser) {
	ConverterBase::parseOptions(parser);
}


void ConverterIsoPleth::transform(RESFILE::ResFile &, RESFILE::GeoFile &) {
}


void ConverterIsoPleth::run(const ConverterArgParser & parser) {
	parseOptions(parser);
	readFiles();
	// the relative humidity's file, when one is given, is read and checked as well
	if (parser.hasOption("additional-input")) {
		RESFILE::ResFile humidity;
		RESFILE::GeoFile geometry;
		readAdditionalFile(KOR::Path(parser.option("additional-input")), humidity, geometry);
	}
}
