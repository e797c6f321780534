#ifndef KOR_XMLH
#define KOR_XMLH

/*! \file KOR_XML.h
	The whole XML layer: TinyXML with the suite's document loader, value elements, number
	texts, comments, tab-indented printing and saving, vector elements and the list reader.
*/

#include <tinyxml.h>

#include "KOR_XMLComments.h"
#include "KOR_XMLDocument.h"
#include "KOR_XMLDump.h"
#include "KOR_XMLHelpers.h"
#include "KOR_XMLNumbers.h"
#include "KOR_XMLPrinter.h"
#include "KOR_XMLReadRange.h"
#include "KOR_XMLVectorElements.h"

#endif // KOR_XMLH
