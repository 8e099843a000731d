// Text for the web host, shaped and painted by the browser's Canvas 2D with the phone's own fonts. A text is cut
// into pieces that a line may not break inside; a piece of Latin, Cyrillic, Han or emoji is one glyph for each
// character, so that a number that changes in every frame reuses its glyphs, and a piece of a script whose letters
// change shape with their neighbours (Arabic, Hindi, Thai...) is one glyph, so that the browser joins its letters.
// Sizes are in ems of a 64-pixel font, as in TextShaper.
//
// A character that none of the page's fonts has comes out, without a word, as the first font's box for a missing
// glyph. It is told by drawing each character alone and comparing it with a character that no font has, drawn in the
// same fonts: the advance first and, only where that is the same, the pixels. Each character is looked at once for
// each font list, so a number that changes in every frame costs a look-up a digit.
// The game calls those of its functions that the contract names (`ffContract.pageObjects`).
/* global HEAPF32, ffContract, ffPage */

var ffText = (() => {
  const kSize = 64;
  const kQuicksandThickening = ffContract.quicksandThickening;
  const joined = /[\u0590-\u08FF\u0900-\u0DFF\u0E00-\u0FFF\u1000-\u109F\u1780-\u17FF\uFB1D-\uFDFF\uFE70-\uFEFF]/;
  // Scripts written without spaces, whose lines may break between any two words.
  const spaceless = /[\u0E00-\u0EFF\u1000-\u109F\u1780-\u17FF\u3000-\u9FFF\uAC00-\uD7AF\uF900-\uFAFF\uFF00-\uFFEF]/;
  // Han and kana, whose lines may break between any two characters, as in a word of their own.
  const ideographic = /[\u3040-\u30FF\u3400-\u4DBF\u4E00-\u9FFF\uF900-\uFAFF]/;
  // None of these starts a line: closing marks, and the small kana and the marks that lengthen or repeat one.
  const closing = new RegExp("^[\\s,.!?:;)\\]}%\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\u300D\u300F" +
                             "\uFF09\u060C\u061F\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E" +
                             "\u3095\u3096\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5" +
                             "\u30F6\u30FB\u30FC\u309D\u309E\u30FD\u30FE\u3005]");
  // Opening marks, which a line of those scripts may start with.
  const opening = /^[(\[{\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D\uFF08\uFF3B\uFF5B\uFF5F]/;
  const emoji = /\p{Extended_Pictographic}/u;
  const latin = /^[\u0000-\u024F\u1E00-\u1EFF]/;
  // A glyph with these is laid out from the right, so that its marks fall where they do in a line of its own.
  const rightToLeft = /[\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF]/;
  // A letter, which has a direction of its own.
  const strong = /\p{L}/u;

  // Private use, and in no font.
  const kNoFontHas = "\u{10FFFD}";
  const kCheckSize = 24;
  // Blanks, controls, joiners and selectors draw nothing of their own, and are never missing.
  const invisible = /^[\p{Cc}\p{Cf}\p{Z}\p{Default_Ignorable_Code_Point}]$/u;

  const measurer = new OffscreenCanvas(1, 1).getContext("2d");
  const checker = new OffscreenCanvas(2 * kCheckSize, 2 * kCheckSize).getContext("2d", { willReadFrequently: true });

  const fonts = [];  // Font lists, by their number.
  const glyphs = []; // {font, text, colored, thickening}, by their number.
  const glyphNumbers = new Map();
  const advances = new Map();
  const layouts = new Map();
  const missingBoxes = [];   // {advance, pixels} of a missing glyph, by font number.
  const lacking = new Map(); // Whether no font has a character, by font and character.
  let language = "", font = 0, text = "", words = [], lines = [], width = -1, breaksWords = false;

  // The game's fonts, then the phone's own for what they lack.
  function familiesFor(code) {
    const families = ffContract.fonts[code] || ffContract.fonts[""];
    return families.map((family) => `"${family}"`).join(", ") + ", system-ui, sans-serif";
  }
  function cssFont(number, size) {
    return `bold ${size}px ${fonts[number].families}`;
  }
  function useFont(context, number, size) {
    context.font = cssFont(number, size);
    if ("lang" in context)
      context.lang = fonts[number].language;
  }
  function glyphOf(text) {
    const key = font + "\u0000" + text;
    let number = glyphNumbers.get(key);
    if (number === undefined) {
      number = glyphs.length;
      const colored = emoji.test(text) && !/^[0-9#*]$/.test(text);
      glyphs.push({
        font,
        text,
        colored,
        thickening: latin.test(text) ? kQuicksandThickening : 0,
        direction: rightToLeft.test(text) ? "rtl" : "ltr"
      });
      glyphNumbers.set(key, number);
    }
    return number;
  }
  function advanceOf(text) {
    const key = font + "\u0000" + text;
    let advance = advances.get(key);
    if (advance === undefined) {
      useFont(measurer, font, kSize);
      advance = measurer.measureText(text).width / kSize;
      advances.set(key, advance);
    }
    return advance;
  }

  function pixelsAlone(character) {
    const side = checker.canvas.width;
    checker.clearRect(0, 0, side, side);
    useFont(checker, font, kCheckSize);
    checker.fillStyle = "#fff";
    checker.fillText(character, kCheckSize / 2, 1.5 * kCheckSize);
    return checker.getImageData(0, 0, side, side).data;
  }
  function isMissing(character) {
    if (invisible.test(character))
      return false;
    const key = font + "\u0000" + character;
    let missing = lacking.get(key);
    if (missing === undefined) {
      let box = missingBoxes[font];
      if (!box)
        box = missingBoxes[font] = { advance: advanceOf(kNoFontHas), pixels: pixelsAlone(kNoFontHas) };
      missing =
        advanceOf(character) === box.advance && pixelsAlone(character).every((value, at) => value === box.pixels[at]);
      lacking.set(key, missing);
    }
    return missing;
  }

  // A word: {glyphs: [{number, x}], width, space (the width of the blanks after it), endsLine}.
  function makeWord(text) {
    const word = { glyphs: [], width: 0, space: 0, endsLine: false, text };
    if (joined.test(text)) {
      word.glyphs.push({ number: glyphOf(text), x: 0 });
      word.width = advanceOf(text);
      return word;
    }
    // The build's script optimiser takes no destructuring in the head of a loop.
    for (const piece of new Intl.Segmenter(language, { granularity: "grapheme" }).segment(text)) {
      const segment = piece.segment;
      word.glyphs.push({ number: glyphOf(segment), x: word.width });
      word.width += advanceOf(segment);
    }
    return word;
  }
  function cut(text) {
    const result = [];
    let pending = "", lastKind = "";
    const finish = () => {
      if (pending)
        result.push(makeWord(pending));
      pending = "";
    };
    const pieces = [];
    for (const piece of new Intl.Segmenter(language, { granularity: "word" }).segment(text)) {
      if (piece.isWordLike && ideographic.test(piece.segment)) {
        for (const each of new Intl.Segmenter(language, { granularity: "grapheme" }).segment(piece.segment))
          pieces.push({ segment: each.segment, isWordLike: true });
      } else {
        pieces.push({ segment: piece.segment, isWordLike: piece.isWordLike });
      }
    }
    for (const piece of pieces) {
      const segment = piece.segment, isWordLike = piece.isWordLike;
      if (segment === "\n" || segment === "\r\n") {
        finish();
        if (!result.length)
          result.push(makeWord(""));
        result[result.length - 1].endsLine = true;
        lastKind = "";
        continue;
      }
      if (/^\s+$/.test(segment)) {
        finish();
        if (!result.length)
          result.push(makeWord(""));
        result[result.length - 1].space += advanceOf(segment);
        lastKind = "space";
        continue;
      }
      // After a closing mark of the scripts without spaces, as after a word.
      const last = pending.slice(-1);
      const follows = lastKind === "word" || (lastKind === "mark" && closing.test(last) && spaceless.test(last));
      const breaksBefore = pending && (isWordLike || opening.test(segment)) && follows && !closing.test(segment) &&
                           (spaceless.test(segment) || spaceless.test(pending.slice(-2)));
      if (breaksBefore)
        finish();
      pending += segment;
      lastKind = isWordLike ? "word" : "mark";
    }
    finish();
    return result;
  }

  // Where the words of a line go, from left to right, by their numbers in the text: as in the desktop's lines, a
  // text runs in the direction of its first letter that has one, a run of words of the other direction keeps its
  // own, and numbers read from the left. Blanks and marks between two words of one direction go with them, and
  // elsewhere with the text.
  function kindOf(word) {
    if (rightToLeft.test(word.text))
      return "R";
    if (strong.test(word.text))
      return "L";
    return /\p{Nd}/u.test(word.text) ? "N" : "";
  }
  function visualOrder(placed, isRightToLeft) {
    const base = isRightToLeft ? "R" : "L";
    const kinds = placed.map(({ word }) => kindOf(word));
    // A number after a left-to-right word is part of it.
    for (let i = 0, last = base; i < kinds.length; ++i) {
      if (kinds[i] === "N" && last === "L")
        kinds[i] = "L";
      else if (kinds[i] === "L" || kinds[i] === "R")
        last = kinds[i];
    }
    const sideOf = (kind) => (kind === "N" ? "R" : kind);
    for (let i = 0; i < kinds.length; ++i) {
      if (kinds[i])
        continue;
      let before = i - 1, after = i + 1;
      while (before >= 0 && !kinds[before])
        --before;
      while (after < kinds.length && !kinds[after])
        ++after;
      const left = before < 0 ? base : sideOf(kinds[before]);
      const right = after >= kinds.length ? base : sideOf(kinds[after]);
      kinds[i] = left === right ? left : base;
    }
    const levels = kinds.map((kind) => {
      if (kind === "N")
        return 2;
      if (isRightToLeft)
        return kind === "R" ? 1 : 2;
      return kind === "R" ? 1 : 0;
    });
    const order = placed.map((_, index) => index);
    for (let level = Math.max(0, ...levels); level > 0; --level) {
      for (let start = 0; start < order.length;) {
        if (levels[order[start]] < level) {
          ++start;
          continue;
        }
        let end = start;
        while (end < order.length && levels[order[end]] >= level)
          ++end;
        order.splice(start, end - start, ...order.slice(start, end).reverse());
        start = end;
      }
    }
    return order;
  }

  // Splits a word that is wider than the line into words of whole characters.
  function split(word, room) {
    const parts = [];
    let part = { glyphs: [], width: 0, space: 0, endsLine: false, text: word.text };
    for (const glyph of word.glyphs) {
      const advance = advanceOf(glyphs[glyph.number].text);
      if (part.glyphs.length && part.width + advance > room) {
        parts.push(part);
        part = { glyphs: [], width: 0, space: 0, endsLine: false, text: word.text };
      }
      part.glyphs.push({ number: glyph.number, x: part.width });
      part.width += advance;
    }
    part.space = word.space;
    part.endsLine = word.endsLine;
    parts.push(part);
    return parts;
  }

  function breakLines() {
    lines = [];
    let line = { words: [], width: 0, pen: 0 };
    const room = width < 0 ? Infinity : width;
    for (const whole of words) {
      const pieces = breaksWords && whole.width > room && whole.glyphs.length > 1 ? split(whole, room) : [whole];
      for (const word of pieces) {
        if (line.words.length && line.pen + word.width > room) {
          lines.push(line);
          line = { words: [], width: 0, pen: 0 };
        }
        line.words.push({ word, x: line.pen });
        line.width = line.pen + word.width;
        line.pen += word.width + word.space;
        if (word.endsLine) {
          lines.push(line);
          line = { words: [], width: 0, pen: 0 };
        }
      }
    }
    if (line.words.length || !lines.length)
      lines.push(line);
  }

  return {
    setLanguage(code) {
      language = code;
      const families = familiesFor(code);
      font = fonts.findIndex((each) => each.language === code);
      if (font < 0) {
        font = fonts.length;
        fonts.push({ language: code, families });
      }
    },
    setText(shown) {
      text = shown;
      const key = font + "\u0000" + text;
      words = layouts.get(key);
      if (!words) {
        if (layouts.size > 2000)
          layouts.clear();
        words = cut(text);
        layouts.set(key, words);
      }
      width = -1;
      breaksWords = false;
      lines = null;
    },
    // Whether a character of the text is in none of the fonts. A character is looked at alone, and not the grapheme
    // it is part of, since a mark missing from every font would come out as a box after its letter.
    hasMissingGlyphs() {
      if (words.hasMissing === undefined) {
        words.hasMissing = false;
        for (const character of text) {
          if (isMissing(character)) {
            words.hasMissing = true;
            break;
          }
        }
      }
      return words.hasMissing;
    },
    setWidth(ems) {
      width = ems;
      lines = null;
    },
    setBreaksWords(isOn) {
      breaksWords = isOn;
      lines = null;
    },
    lineCount() {
      if (!lines)
        breakLines();
      return lines.length;
    },
    lineWidth(line) {
      this.lineCount();
      return lines[line].width;
    },
    glyphCount(line) {
      this.lineCount();
      return lines[line].words.reduce((sum, each) => sum + each.word.glyphs.length, 0);
    },
    // Four numbers a glyph: its number, its place in ems from the line's start, whether it has its own colours and
    // how much it is thickened.
    glyphs(line, floats) {
      this.lineCount();
      const placed = lines[line].words;
      if (words.isRightToLeft === undefined) {
        const first = text.match(strong);
        words.isRightToLeft = first !== null && rightToLeft.test(first[0]);
      }
      const order = visualOrder(placed, words.isRightToLeft);
      let at = floats >> 2, pen = 0;
      order.forEach((index, place) => {
        const word = placed[index].word;
        for (const glyph of word.glyphs) {
          const known = glyphs[glyph.number];
          HEAPF32[at++] = glyph.number;
          HEAPF32[at++] = pen + glyph.x;
          HEAPF32[at++] = known.colored ? 1 : 0;
          HEAPF32[at++] = known.thickening;
        }
        // The blank between two words is the one that follows the first of them in the text.
        if (place + 1 < order.length)
          pen += word.width + placed[Math.min(index, order[place + 1])].word.space;
      });
    },
    fontOf(number) {
      return glyphs[number].font;
    },
    // Left, bottom, right and top of what the glyph covers, in ems from its origin.
    ink(number, floats) {
      const glyph = glyphs[number];
      useFont(measurer, glyph.font, kSize);
      measurer.direction = glyph.direction;
      measurer.textAlign = "left";
      const metrics = measurer.measureText(glyph.text);
      measurer.direction = "ltr";
      const at = floats >> 2;
      HEAPF32[at] = -metrics.actualBoundingBoxLeft / kSize;
      HEAPF32[at + 1] = -metrics.actualBoundingBoxDescent / kSize;
      HEAPF32[at + 2] = metrics.actualBoundingBoxRight / kSize;
      HEAPF32[at + 3] = metrics.actualBoundingBoxAscent / kSize;
    },
    // White or in the glyph's own colours, onto the page's painter, for `ffPage.copyPainted`.
    paint(number, size, outline, phase, left, top, pixelWidth, pixelHeight) {
      const glyph = glyphs[number];
      const painter = ffPage.painter(pixelWidth, pixelHeight, true);
      useFont(painter, glyph.font, size);
      painter.textBaseline = "alphabetic";
      painter.textAlign = "left";
      painter.direction = glyph.direction;
      painter.fillStyle = painter.strokeStyle = "#fff";
      const x = phase - left, y = top;
      const stroke = outline + glyph.thickening * size;
      if (!glyph.colored && stroke > 0) {
        painter.lineJoin = "round";
        painter.lineWidth = 2 * stroke;
        painter.strokeText(glyph.text, x, y);
      }
      painter.fillText(glyph.text, x, y);
    },
  };
})();
