#include "ConverterIsoPleth.h"

void ConverterIsoPleth::parseOptions(const ConverterArgParser & parser) {
	ConverterBase::parseOptions(parser);
}


void ConverterIsoPleth::transform(RESFILE::ResFile &, RESFILE::GeoFile &) {
}


void ConverterIsoPleth::run(const ConverterArgParser & parser) {
	parseOptions(parser);
	readFiles();
}
