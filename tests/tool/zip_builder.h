// A zip archive built in memory from named entries, for workbooks written by hand in a test.
#pragma once

#include <zip.h>

#include <map>
#include <string>

namespace tool_test {

// The archive's bytes, every entry deflated (fast rather than small); empty when libzip fails.
inline std::string ZipOf(const std::map<std::string, std::string>& Entries) {
  zip_error_t Error;
  zip_error_init(&Error);
  zip_source_t* Out = zip_source_buffer_create(nullptr, 0, 0, &Error);
  zip_source_keep(Out);
  zip_t* Zip = zip_open_from_source(Out, ZIP_TRUNCATE, &Error);
  for (const auto& [Name, Bytes] : Entries) {
    zip_source_t* In = zip_source_buffer(Zip, Bytes.data(), Bytes.size(), 0);
    const zip_int64_t Index = zip_file_add(Zip, Name.c_str(), In, ZIP_FL_ENC_UTF_8);
    zip_set_file_compression(Zip, Index, ZIP_CM_DEFLATE, 1);
  }
  std::string Archive;
  if (zip_close(Zip) == 0 && zip_source_open(Out) == 0) {
    char Buffer[65536];
    zip_int64_t Got;
    while ((Got = zip_source_read(Out, Buffer, sizeof Buffer)) > 0) Archive.append(Buffer, Got);
    zip_source_close(Out);
  }
  zip_source_free(Out);
  zip_error_fini(&Error);
  return Archive;
}

// The parts every workbook of one sheet needs, with the sheet's XML at its part SheetPart
// (named in the relationships) and the shared strings, when given.
inline std::map<std::string, std::string> WorkbookParts(const std::string& SheetName,
                                                        const std::string& SheetPart,
                                                        const std::string& SheetXml,
                                                        const std::string& StringsXml = "") {
  std::map<std::string, std::string> Parts{
      {"[Content_Types].xml",
       R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
      {"xl/workbook.xml",
       R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name=")" +
           SheetName +
           R"(" sheetId="1" r:id="rId7"/><sheet name="Other" sheetId="2" r:id="rId1"/></sheets></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target=")" +
           SheetPart + R"("/>)" +
           (StringsXml.empty()
                ? std::string()
                : R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)") +
           "</Relationships>"},
      {"xl/worksheets/sheet1.xml",
       R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>the other sheet</t></is></c></row></sheetData></worksheet>)"},
  };
  Parts["xl/" + SheetPart] = SheetXml;
  if (!StringsXml.empty()) Parts["xl/sharedStrings.xml"] = StringsXml;
  return Parts;
}

}  // namespace tool_test
