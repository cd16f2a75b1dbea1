/*
 * Runs a chain of programs on one host, where a program leaves by returning or by throwing.
 * run_chain() looks up a name, runs the start hooks and calls the entry; a StartProgram exception
 * supplies the next name and the loop goes round, while every other outcome ends the chain with a
 * status. The free functions below throw those exceptions or reach the host through a pointer that
 * is set only while run_chain() is active.
 */
#include "runtime/program.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "runtime/console_font.h"
#include "runtime/cp437.h"
#include "runtime/text_cells.h"
#include "runtime/utf8.h"

namespace rt {
namespace {

Host* current_host = nullptr;

// A static inside the function exists from its first use, so hooks can be registered during static
// initialisation in whatever order the files are initialised.
std::vector<void (*)()>& start_hooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

// A height of 480 gives 16-row cells, 350 gives 14 and 200 gives 8.
int cell_height_of(const Display& d) { return d.height() >= 400 ? 16 : d.height() >= 350 ? 14 : 8; }

// Writes a line of text on the visible page, white on black, whatever the
// program left on the screen.
void show_line(Host& host, int row, const std::string& utf8) {
  Display& d = host.display();
  std::string codes;
  for (char32_t c : decode_utf8(utf8)) codes += static_cast<char>(unicode_to_cp437(c).value_or('?'));
  // Padding or cutting to 80 makes the line cover the full row, so nothing of the old picture
  // shows beside the text.
  codes.resize(80, ' ');
  d.set_palette_entry(0, Rgb{0, 0, 0});
  d.set_palette_entry(15, Rgb{255, 255, 255});
  for (int col = 1; col <= 80; ++col)
    paint_cell(d, d.visible_page(), row, col, static_cast<unsigned char>(codes[static_cast<size_t>(col - 1)]), 15,
               cell_height_of(d));
  d.touch();
}

void wait_for_any_key(Host& host) {
  // A host closed during the wait counts as a key, so the callers still reach program_ended() and
  // return their status.
  try {
    for (;;) {
      host.poll();
      if (host.next_key()) return;
      host.wait(0.01);
    }
  } catch (const HostClosed&) {
  }
}

// A failure of the run-time itself (a console font that cannot be read):
// reported, and the chain ends with the run-time's error status.
int report_failure(Host& host, const std::string& name, const std::string& what) {
  std::cerr << "Erreur dans " << name << ": " << what << "\n";
  host.runtime_error(what);
  host.program_ended(2);
  return 2;
}

// A run-time error of the program: the report at the foot of its screen, a
// key, status 2. A failure to show it ends the chain at once.
int report_fault(Host& host, const std::string& name, const std::string& fault) {
  const std::string report = "Erreur d'exécution dans " + name + ": " + fault;
  std::cerr << report << "\n";
  host.runtime_error(fault);
  try {
    // Drawing can throw, for instance when a font cannot be read; the fault has already gone to
    // the console and the host by then.
    show_line(host, 24, report.substr(0, 80));
    show_line(host, 25, "Appuyez sur une touche pour terminer.");
  } catch (const std::exception& e) {
    std::cerr << "Erreur dans " << name << ": " << e.what() << "\n";
    host.program_ended(2);
    return 2;
  }
  wait_for_any_key(host);
  host.program_ended(2);
  return 2;
}

// A name missing from the collection: a message, a key, status 1.
int report_missing(Host& host, const std::string& name) {
  const std::string message = "Le programme \"" + name + "\" ne fait pas partie de cette collection.";
  std::cerr << message << "\n";
  try {
    Display& d = host.display();
    if (d.width() != 640 || d.height() != 350) d.set_geometry(640, 350, 2);
    // Needed when the geometry already matches, since set_geometry() is then skipped and the last
    // program's picture is still there.
    std::fill(d.page(d.visible_page()), d.page(d.visible_page()) + d.width() * d.height(), 0);
    d.text(d.visible_page()).clear();
    show_line(host, 11, "  " + message);
    show_line(host, 13, "  Appuyez sur une touche pour terminer.");
  } catch (const std::exception& e) {
    // The status becomes 2 instead of 1 when the message cannot be shown.
    return report_failure(host, name, e.what());
  }
  wait_for_any_key(host);
  host.program_ended(1);
  return 1;
}

// The result points into the collection, which must outlive its use. Names match exactly, and the
// first of two equal names wins.
const ProgramInfo* find(std::span<const ProgramInfo> collection, std::string_view name) {
  const auto it =
      std::find_if(collection.begin(), collection.end(), [&](const ProgramInfo& p) { return p.name == name; });
  return it == collection.end() ? nullptr : &*it;
}

}  // namespace

// This and the next three never return: the exception unwinds the program's stack up to
// run_chain(). The text is copied first, as the view may refer to a local that the unwinding
// destroys.
void start_program(std::string_view name) { throw StartProgram{std::string(name)}; }
void end_program(int status) { throw EndProgram{status}; }
void fail(std::string_view report) { throw RuntimeFault{std::string(report)}; }
// Caught as a std::exception, so it is reported without a message on the screen or a wait for a
// key, unlike fail().
void fail_missing(std::string_view report) { throw std::runtime_error(std::string(report)); }

Host& host() {
  if (!current_host) throw std::logic_error("no host is running a program");
  return *current_host;
}

void on_program_start(void (*hook)()) { start_hooks().push_back(hook); }

int run_chain(Host& host, std::span<const ProgramInfo> collection, std::string_view first) {
  Host* const previous = current_host;
  current_host = &host;
  // Puts the previous host back on every way out, including exceptions not caught here such as
  // HostFailure, so a nested run leaves the outer one its host.
  struct Restore {
    Host* previous;
    ~Restore() { current_host = previous; }
  } restore{previous};

  std::string name(first);
  for (;;) {
    const ProgramInfo* program = find(collection, name);
    if (!program) return report_missing(host, name);
    // Runs before each program found, not only the first, and not for a missing name.
    for (auto hook : start_hooks()) hook();
    try {
      // Loading the faces before the entry makes an unreadable font end the chain before the
      // program has drawn anything.
      if (program->console_text)
        for (int height : kConsoleFaceHeights) ConsoleFont::for_height(height);
      program->entry();
      host.program_ended(0);
      return 0;
    } catch (const StartProgram& next) {
      // The host hears of the next program before it is looked up, so an unknown name is
      // announced, then ends with status 1. The first program is not announced here.
      host.program_started(next.name);
      name = next.name;
    } catch (const EndProgram& end) {
      host.program_ended(end.status);
      return end.status;
    } catch (const HostClosed&) {
      // A closed host ends the chain quietly, with status 0 and no program_ended() call.
      return 0;
    } catch (const RuntimeFault& fault) {
      return report_fault(host, name, fault.report);
    } catch (const std::exception& e) {
      return report_failure(host, name, e.what());
    }
  }
}

}  // namespace rt
