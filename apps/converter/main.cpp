// VornOutputConverter: lists, converts, slices and compares output files of the solver.

#include <exception>
#include <iostream>
#include <memory>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include <RESFILE_TextNotificationHandler.h>

#include "ConverterArgParser.h"
#include "ConverterAsciiBinary.h"
#include "ConverterDiff.h"
#include "ConverterGeneric.h"
#include "ConverterIsoPleth.h"
#include "ConverterList.h"
#include "ConverterTecPlot.h"

int main(int argc, char * argv[]) {
	const char * const FUNC_ID = "[main]";
	// Declared outside the try block, so the converter outlives everything created inside it,
	// including the notification handler.
	std::unique_ptr<ConverterBase> converter;
	try {
		ConverterArgParser parser;
		parser.parse(argc, argv);
		// Default flags and the version are answered before the command is looked at, so they work
		// without one.
		if (parser.handleDefaultFlags(std::cout))
			return 0;
		if (parser.flagSet("version")) {
			std::cout << "VornOutputConverter 2.3.0" << std::endl;
			return 0;
		}
		switch (parser.m_commandIndex) {
			case ConverterArgParser::CMD_LIST :		converter.reset(new ConverterList); break;
			// Both directions share one class, which gets the parser in run() and can read the
			// command from it.
			case ConverterArgParser::CMD_ASCII :
			case ConverterArgParser::CMD_BIN :		converter.reset(new ConverterAsciiBinary); break;
			case ConverterArgParser::CMD_ISOPLETH :	converter.reset(new ConverterIsoPleth); break;
			case ConverterArgParser::CMD_DIFF :		converter.reset(new ConverterDiff); break;
			case ConverterArgParser::CMD_TECPLOT :	converter.reset(new ConverterTecPlot); break;
			case ConverterArgParser::CMD_GENERIC :	converter.reset(new ConverterGeneric); break;
			default :
				// an index outside the command table
				throw KOR::Exception("Command not implemented, yet.", FUNC_ID);
		}
		RESFILE::TextNotificationHandler notify;
		converter->m_notify = &notify;
		converter->run(parser);
		// The handler ends with the try block while the converter lives on until main returns, so
		// the pointer is taken back after the run.
		converter->m_notify = nullptr;
	}
	catch (KOR::Exception & ex) {
		// Prints the whole stack of messages, where the handler below has only the single text of
		// what().
		ex.writeMsgStackToError();
		return 1;
	}
	catch (std::exception & ex) {
		KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, FUNC_ID, 1);
		return 1;
	}
	return 0;
}
