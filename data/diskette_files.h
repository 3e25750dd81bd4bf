#pragma once
// The names of the files in the diskette's folder, each spelled once. Names
// are matched without regard to letter case, so the start-up's file test and
// every later reader reach the same entry by the same spelling; a message about
// a file that no entry matches names it in this spelling.

// Delivered with the purchasing process.
inline constexpr char kHeaderFile[] = "regcab.txt";        // the header line
inline constexpr char kProductListFile[] = "regout.txt";   // the products to price
inline constexpr char kUnitsFile[] = "regmed.txt";         // the units of measure
inline constexpr char kDescriptionsFile[] = "regdes.txt";  // the description lines
inline constexpr char kHelpFile[] = "leiame.txt";          // the help text

// Written by the program.
inline constexpr char kHeaderRecordFile[] = "cliente.tmr";
inline constexpr char kProductsFile[] = "dados.tmr";
inline constexpr char kProposalFile[] = "regin.txt";
inline constexpr char kProbeFile[] = "tmp.txt";  // the start-up's test of the medium
