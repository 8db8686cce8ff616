// The browser's side of the web platform: functions the engine calls, linked into the page's module.
mergeInto(LibraryManager.library, {
  // The persistent folder: IndexedDB under the page's file system, read back once at start.
  huck_storage_mount__deps: ['$FS', '$IDBFS', '$stringToNewUTF8'],
  huck_storage_mount: function(folder) {
    var path = UTF8ToString(folder);
    try {
      FS.mkdirTree(path);
      FS.mount(IDBFS, {}, path);
    } catch (e) {
      _huck_storage_mounted(0, stringToNewUTF8(String(e)));
      return;
    }
    FS.syncfs(true, function(error) {
      _huck_storage_mounted(error ? 0 : 1, error ? stringToNewUTF8(String(error)) : 0);
    });
  },
  huck_storage_sync__deps: ['$FS', '$stringToNewUTF8'],
  huck_storage_sync: function() {
    FS.syncfs(false, function(error) {
      _huck_storage_synced(error ? 0 : 1, error ? stringToNewUTF8(String(error)) : 0);
    });
  },

  // What the browser believes of the network (navigator.onLine: false only when surely offline).
  huck_page_online: function() {
    return (typeof navigator === 'undefined' || navigator.onLine !== false) ? 1 : 0;
  },
  // A link opened in a new tab; false when the browser blocks it (a pop-up blocker).
  huck_page_open_link: function(url) {
    var opened = window.open(UTF8ToString(url), '_blank', 'noopener');
    return opened === null ? 0 : 1;
  },
  // The value of one parameter of the page's address (?name=value), or null when absent.
  huck_page_query__deps: ['$stringToNewUTF8'],
  huck_page_query: function(name) {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    return value === null ? 0 : stringToNewUTF8(value);
  },
  // A message on the page in place of the game (no WebGL 2, no content).
  huck_page_fail: function(text) {
    if (Module['onFail']) Module['onFail'](UTF8ToString(text));
  },
  huck_page_first_frame: function(milliseconds) {
    if (Module['onFirstFrame']) Module['onFirstFrame'](milliseconds);
  },
});
