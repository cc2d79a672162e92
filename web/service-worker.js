// The whole site kept in the browser, so that the page starts from it at the
// next visit and plays with no connection at all. index.html registers it
// once the game has drawn its first frame, teacher.html once it has loaded;
// its scope is the site's folder,
// so that several sites can live on one host, each in a folder of its own,
// and none touches another's files.
//
// scripts/build-web.sh writes the build's id (a hash of the site's files)
// and the list of the site's files in here as it writes the site, so a new
// build is a new worker: the browser installs it when it next sees the site
// online, and the page after that is the new build's.
'use strict';

var build = 'unbuilt';
var siteFiles = [];

var scope = self.registration.scope;
// Every cache of this site is named from its folder's address, a space and
// the build: only this folder's other builds are ever deleted here.
var siteCaches = 'vortle ' + scope + ' ';
var thisBuild = siteCaches + build;
// Which build each open page is played from (see pageBuild), kept where a
// newer worker of the site finds it.
var pageRecords = 'vortle-pages ' + scope;
// A word list that the server has not sent after this long is played from
// its kept copy, as over a classroom's overloaded connection.
var listWaitMs = 5000;

// The site's files in the browser's cache for this build: asked of the
// server (no-cache: an unchanged file costs a 304), not taken from the
// browser's own HTTP cache, which can still hold a file of the build before.
function keepSite() {
  return caches.open(thisBuild).then(function (cache) {
    return cache.addAll(siteFiles.map(function (name) {
      return new Request(name, {cache: 'no-cache'});
    })).then(function () {
      return Promise.all([keepOpenPagesLists(cache), keepOtherBuildsLists(cache)]);
    });
  }).catch(function (error) {
    // Half a site is worth nothing: the build before goes on serving.
    return caches.delete(thisBuild).then(function () {
      throw error;
    });
  });
}

// The list that an open page plays, named by its address (?words=), is kept
// too: the visit that installs the worker was served by the network, so the
// list it fetched went by. A page that plays the list its link carries
// (#words=) fetched none. A list that does not come is left to the network.
function keepOpenPagesLists(cache) {
  return self.clients.matchAll({includeUncontrolled: true}).then(function (open) {
    return Promise.all(open.map(function (client) {
      var address = new URL(client.url);
      var carried = new URLSearchParams(address.hash.slice(1)).has('words');
      var name = siteName(client.url) === null || carried ? null : address.searchParams.get('words');
      if (!isWordList(name)) return null;
      return fetch(scope + name, {cache: 'no-cache'}).then(function (response) {
        return response.status === 200 ? cache.put(scope + name, response) : null;
      }).catch(function () {});
    }));
  });
}

// Word lists fetched beyond the site's own (a teacher's ?words= lists) come
// along from the builds before, so that they still play offline.
function keepOtherBuildsLists(cache) {
  return otherBuilds().then(function (names) {
    return Promise.all(names.map(function (name) {
      return caches.open(name).then(function (old) {
        return old.keys().then(function (requests) {
          return Promise.all(requests.filter(function (request) {
            return isWordList(siteName(request.url));
          }).map(function (request) {
            return cache.match(request).then(function (mine) {
              if (mine) return null;
              return old.match(request).then(function (kept) {
                return kept && cache.put(request, kept);
              });
            });
          }));
        });
      });
    }));
  });
}

function otherBuilds() {
  return caches.keys().then(function (names) {
    return names.filter(function (name) {
      return name.indexOf(siteCaches) === 0 && name !== thisBuild;
    });
  });
}

// The caches of this site's other builds that no open page plays from.
// With all, as this build takes over: every one of them, the builds before
// it (unless a newer worker is already filling its own, which drops the
// rest when it takes over in turn). Without, as pages come: only the builds
// of pages since closed, which are older; a cache that no page played from
// may be a newer worker's, still filling.
function dropOtherBuilds(all) {
  if (all && self.registration.installing) return Promise.resolve();
  return Promise.all([otherBuilds(), buildsOfPages()]).then(function (found) {
    var builds = found[1];
    return Promise.all(found[0].filter(function (name) {
      return builds.open.indexOf(name) < 0 && (all || builds.closed.indexOf(name) >= 0);
    }).map(function (name) {
      return caches.delete(name);
    }));
  });
}

// {open: the builds the open pages play from, closed: those of pages since
// closed}; the records of closed pages go.
function buildsOfPages() {
  return Promise.all([caches.open(pageRecords), self.clients.matchAll({includeUncontrolled: true})])
    .then(function (found) {
      var records = found[0];
      var openIds = found[1].map(function (client) { return client.id; });
      var builds = {open: [], closed: []};
      return records.keys().then(function (requests) {
        return Promise.all(requests.map(function (request) {
          return records.match(request).then(function (record) {
            return record ? record.text() : '';
          }).then(function (name) {
            if (openIds.indexOf(pageIdOf(request.url)) >= 0) {
              builds.open.push(name);
              return null;
            }
            builds.closed.push(name);
            return records.delete(request);
          });
        }));
      }).then(function () {
        return builds;
      });
    });
}

// Each page is played whole from one build: the one whose worker answered
// for the page itself. A newer worker, taking over while that page still
// loads, goes on serving it the same build's files, never a mix of two.
var pages = {};  // a page's client id: its build's cache, as found so far

function pageRecord(id) {
  return new Request(scope + 'vortle-page/' + encodeURIComponent(id));
}

function pageIdOf(address) {
  return decodeURIComponent(address.slice((scope + 'vortle-page/').length));
}

function recordPage(id) {
  if (!id) return Promise.resolve();
  pages[id] = thisBuild;
  return caches.open(pageRecords).then(function (records) {
    return records.put(pageRecord(id), new Response(thisBuild));
  }).catch(function () {
    // Unrecorded, the page is served this build's files, as a page that a
    // worker took over (its first visit) is.
  });
}

function pageBuild(id) {
  if (!id) return Promise.resolve(thisBuild);
  if (pages[id]) return Promise.resolve(pages[id]);
  return caches.open(pageRecords).then(function (records) {
    return records.match(pageRecord(id));
  }).then(function (record) {
    return record ? record.text() : thisBuild;
  }, function () {
    return thisBuild;
  }).then(function (name) {
    pages[id] = name;
    return name;
  });
}

// A request's file name within the site's folder ('' for the folder
// itself), or null for anything else: another origin, another folder.
function siteName(address) {
  var url = new URL(address);
  var file = url.origin + url.pathname;
  return file.indexOf(scope) === 0 ? file.slice(scope.length) : null;
}

// A list beside the page, named as the page accepts a list's name.
function isWordList(name) {
  return name !== null && /^[A-Za-z0-9_-]+\.txt$/.test(name);
}

function openPage(event, name) {
  var key = scope + (name === '' ? 'index.html' : name);
  return caches.match(key, {cacheName: thisBuild}).then(function (kept) {
    if (!kept) return fetch(event.request);
    // Recorded before the page gets its answer, so that its files are
    // served from this build whichever worker answers for them.
    return recordPage(event.resultingClientId).then(function () {
      return kept;
    });
  });
}

function fromCacheFirst(event) {
  return pageBuild(event.clientId).then(function (cacheName) {
    return caches.match(event.request, {cacheName: cacheName});
  }).then(function (kept) {
    return kept || fetch(event.request);
  });
}

// The server's copy first, so that a list the teacher has changed is played
// at the next visit online, and kept for the visits after, offline too. The
// kept copy when the network fails or is too slow (the server's, when it
// comes, is kept for the next visit).
function listFromNetworkFirst(event, name) {
  var key = scope + name;
  var answered = fetch(event.request).then(function (response) {
    return {response: response, copy: response.status === 200 ? response.clone() : null};
  });
  event.waitUntil(answered.then(function (answer) {
    if (!answer.copy) return null;
    return caches.open(thisBuild).then(function (cache) {
      return cache.put(key, answer.copy);
    });
  }).catch(function () {}));
  function keptCopy() {
    return caches.match(key, {cacheName: thisBuild}).then(function (kept) {
      return kept || pageBuild(event.clientId).then(function (cacheName) {
        return caches.match(key, {cacheName: cacheName});
      });
    }).catch(function () {
      return null;
    });
  }
  return new Promise(function (resolve) {
    var timer = setTimeout(function () {
      keptCopy().then(function (kept) {
        if (kept) resolve(kept);
      });
    }, listWaitMs);
    answered.then(function (answer) {
      clearTimeout(timer);
      resolve(answer.response);
    }, function () {
      clearTimeout(timer);
      keptCopy().then(function (kept) {
        resolve(kept || Response.error());
      });
    });
  });
}

// A new build waits, kept whole, until a page of the site says the player
// is between games (or asks for it at once): a reload of a page alone never
// lets a waiting worker take over, since the page it replaces is still open
// as it loads. The pages still open keep their build (pageBuild).
self.addEventListener('install', function (event) {
  event.waitUntil(keepSite());
});

self.addEventListener('message', function (event) {
  if (event.data === 'switch') self.skipWaiting();
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim().then(function () {
    return dropOtherBuilds(true);
  }));
});

var tidiedFor = {};  // the pages whose arrival has had the old builds dropped

self.addEventListener('fetch', function (event) {
  var request = event.request;
  // Only plain reads of this site's files; the rest goes to the network
  // untouched (another origin, a form sent, a part of a file asked for).
  if (request.method !== 'GET' || request.headers.has('range')) return;
  var name = siteName(request.url);
  if (name === null) return;
  if (request.mode === 'navigate') {
    event.respondWith(openPage(event, name));
    return;
  }
  if (event.clientId && !tidiedFor[event.clientId]) {
    // A page's first file: the page it replaced has gone by now, and with
    // it, often, the last use of an older build.
    tidiedFor[event.clientId] = true;
    event.waitUntil(dropOtherBuilds(false).catch(function () {}));
  }
  event.respondWith(isWordList(name) ? listFromNetworkFirst(event, name) : fromCacheFirst(event));
});
